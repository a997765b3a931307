// A theme property bundle: the colours (and for some kinds a font) one kind of
// themed control or art provider paints with, copied out of the current theme.
// Each themed object owns one bundle of its kind; the registry reloads it with the
// object's theme context when the theme changes (ThemableControl::ApplyThemes), so
// controls paint from these copies and never from a theme directly.
//
// The theme context is an integer the creating code picks; a kind may use it to
// choose among values (see each kind's header); 0 is the default everywhere.
#pragma once

#include "ORVThemes/Compare.h"
#include "ORVThemes/Editor.h"
#include "ORVThemes/WindowLayout.h"

namespace orvThemes {

class ThemeProperty
{
public:
    virtual ~ThemeProperty() = default;
    // Refetches every value from the current theme.
    virtual void Load(int context) = 0;

protected:
    // Sections of the library's current theme (the edited copy while the theme
    // manager previews); of a default theme while none is current.
    const WindowLayout& GetWindowLayout() const;
    const Editor& GetEditor() const;
    const Compare& GetCompare() const;
};

} // namespace orvThemes
