// The bundle of a row of the transfer queue. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Font.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyNetQueueItem : public ThemeProperty
{
public:
    explicit ThemePropertyNetQueueItem(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color background_;
    Font font_;
};

} // namespace orvThemes
