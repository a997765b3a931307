/*
 * Builds library entries around a theme that must not be null, which assertions check on taking
 * one over and on destruction.
 */
#include "ORVThemes/ThemeLibraryItem.h"

#include <wx/debug.h>

namespace orvThemes {

ThemeLibraryItem::ThemeLibraryItem(const std::string& name)
    : name_(name), theme_(std::make_unique<Theme>())
{
}

ThemeLibraryItem::ThemeLibraryItem(const std::string& name, std::unique_ptr<Theme> theme)
    : name_(name), theme_(std::move(theme))
{
    wxASSERT_MSG(theme_, "theme_");
}

ThemeLibraryItem::~ThemeLibraryItem()
{
    wxASSERT_MSG(theme_, "theme_");
}

} // namespace orvThemes
