// The theme's empty-application background on the session notebook, which shows it
// where no session is open (the start page); re-applied when the theme changes.
#pragma once

#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/ThemePropertyDockArt.h"

class wxAuiNotebook;

class zdxEmptyAreaTheme : public orvThemes::ThemableControl
{
public:
    explicit zdxEmptyAreaTheme(wxAuiNotebook& notebook);

    void ApplyTheme() override;
    orvThemes::ThemeProperty* GetThemeProperty() override { return &m_property; }

private:
    wxAuiNotebook& m_notebook;
    orvThemes::ThemePropertyDockArt m_property;
};
