// One entry of the theme library: a named theme, the theme manager's edited copy
// while it is open, and for a built-in theme the copy as shipped.
#pragma once

#include "ORVThemes/Theme.h"

#include <memory>
#include <string>

namespace orvThemes {

class ThemeLibraryItem
{
public:
    // A fresh default theme under this name.
    explicit ThemeLibraryItem(const std::string& name);
    // Takes theme, which must not be null.
    ThemeLibraryItem(const std::string& name, std::unique_ptr<Theme> theme);
    ~ThemeLibraryItem();
    ThemeLibraryItem(const ThemeLibraryItem&) = delete;
    ThemeLibraryItem& operator=(const ThemeLibraryItem&) = delete;

    bool IsBuiltIn() const { return defaultTheme_ != nullptr; }

    // The name shown to the user (UTF-8); for a custom theme its file name without
    // the extension.
    std::string name_;
    // The theme as saved; never null.
    std::unique_ptr<Theme> theme_;
    // The theme manager's working copy, present only while the manager is open.
    std::unique_ptr<Theme> editedTheme_;
    // The built-in theme as shipped, never changed; present only for built-in themes.
    std::unique_ptr<Theme> defaultTheme_;
    // The custom-theme file this entry was read from or last written to (a path in
    // the file system's encoding); empty for built-in themes and unsaved entries.
    // Only this file is ever removed with the entry.
    std::string customFile_;
};

} // namespace orvThemes
