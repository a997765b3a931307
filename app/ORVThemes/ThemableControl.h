// The mix-in base of every themed window and themed art provider, with the
// registry through which all of them are re-themed when the theme changes.
//
// A themed class derives from its toolkit class and from ThemableControl (windows
// from ThemableWindow, in ORVThemes/wx/, which adds the repaint), owns a bundle of
// its ThemeProperty kind, returns it from GetThemeProperty() and applies its values
// in ApplyTheme(). A themed window's Destroy() override calls NotifyDestroy()
// first, so a window being destroyed is not re-themed any more.
//
// User-interface thread only; the registry takes no lock.
#pragma once

namespace orvThemes {

class ThemeProperty;

class ThemableControl
{
public:
    // Registers the object; context selects the bundle's variants.
    explicit ThemableControl(int context = 0);
    virtual ~ThemableControl();
    ThemableControl(const ThemableControl&) = delete;
    ThemableControl& operator=(const ThemableControl&) = delete;

    // Puts the bundle's values on the object.
    virtual void ApplyTheme() = 0;
    // The object's own bundle, living as long as the object.
    virtual ThemeProperty* GetThemeProperty() = 0;

    // Leaves the registry; harmless when already out.
    void NotifyDestroy();
    // Keeps ApplyThemes away from this object.
    void DisableTheming() { themingEnabled_ = false; }
    bool IsThemingEnabled() const { return themingEnabled_; }

    int GetThemeContext() const { return context_; }
    // For a two-step Create that picks the context after construction.
    void SetThemeContext(int context) { context_ = context; }

    // Re-themes every registered object once: reloads its bundle with its context,
    // applies it and lets it repaint; then gives every object its after-pass. Objects
    // destroyed or deregistered meanwhile, also by another object's ApplyTheme, are
    // not called. The order is not the order of creation.
    static void ApplyThemes();

protected:
    // After ApplyTheme: windows repaint (ThemableWindow); art providers need nothing.
    virtual void RefreshAfterTheme() {}
    // Once every object is re-themed: for controls whose layout depends on other
    // objects' new sizes (the transfer queue recomputes its scrolled area).
    virtual void AfterThemesApplied() {}

private:
    bool registered_ = true;
    bool themingEnabled_ = true;
    int context_;
};

} // namespace orvThemes
