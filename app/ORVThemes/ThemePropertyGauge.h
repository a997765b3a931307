// The bundle of gauges: a gauge paints with the toolkit's colours, so it holds
// nothing and loading does nothing.
#pragma once

#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyGauge : public ThemeProperty
{
public:
    explicit ThemePropertyGauge(int = 0) {}
    void Load(int) override {}
};

} // namespace orvThemes
