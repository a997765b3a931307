// Two colours a surface is painted between: Start at the bottom, Finish at the top.
#pragma once

#include "ORVThemes/Color.h"

namespace orvThemes {

class Gradient
{
public:
    Gradient() = default;
    Gradient(const Color& start, const Color& finish);

    // Start plus half of Finish per component, kept in 8 bits. Not the mean: it
    // only picks a derived colour (#31302C and #31302C give #494842, #FFFFFF and
    // #FFFFFF give #7E7E7E), and stored themes were made with it.
    Color Average() const;

    bool operator==(const Gradient& other) const;
    bool operator!=(const Gradient& other) const { return !(*this == other); }

    Color Start;
    Color Finish;
};

} // namespace orvThemes
