/*
 * Looks up the current theme on every call, so a reload after a theme switch sees the new values.
 */
#include "ORVThemes/ThemeProperty.h"

#include "ORVThemes/ThemeLibrary.h"

namespace orvThemes {
namespace {

const Theme* Current()
{
    return ThemeLibrary::Get().GetCurrent();
}

} // namespace

const WindowLayout& ThemeProperty::GetWindowLayout() const
{
    // Static because the caller receives a reference, which would dangle if this were an ordinary
    // local.
    static const WindowLayout fallback;
    const Theme* theme = Current();
    return theme ? theme->GetWindowLayout() : fallback;
}

const Editor& ThemeProperty::GetEditor() const
{
    static const Editor fallback;
    const Theme* theme = Current();
    return theme ? theme->GetEditor() : fallback;
}

const Compare& ThemeProperty::GetCompare() const
{
    static const Compare fallback;
    const Theme* theme = Current();
    return theme ? theme->GetCompare() : fallback;
}

} // namespace orvThemes
