// The bundle of the document frame of the main notebook. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyAuiMDIChildFrame : public ThemeProperty
{
public:
    explicit ThemePropertyAuiMDIChildFrame(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color background_;
};

} // namespace orvThemes
