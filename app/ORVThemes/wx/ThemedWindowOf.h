// What every themed window class shares: the toolkit class as primary base, the
// themable base, its bundle, and leaving the registry in Destroy() so a window the
// toolkit keeps until idle time is not re-themed any more.
//
//     class orvPanel : public ThemedWindowOf<wxPanel, ThemePropertyPanel> { ... };
#pragma once

#include "ORVThemes/wx/ThemableWindow.h"

namespace orvThemes {

template <typename ToolkitWindow, typename Bundle>
class ThemedWindowOf : public ToolkitWindow, public ThemableWindow
{
public:
    bool Destroy() override
    {
        NotifyDestroy();
        return ToolkitWindow::Destroy();
    }
    ThemeProperty* GetThemeProperty() override { return &property_; }
    const Bundle& GetBundle() const { return property_; }

protected:
    explicit ThemedWindowOf(int context = 0) : ThemableWindow(context), property_(context) {}

    // For two-step creation: the context chosen at Create, the bundle reloaded.
    void UseThemeContext(int context)
    {
        SetThemeContext(context);
        property_.Load(context);
    }

    Bundle property_;
};

} // namespace orvThemes
