/*
 * Composes a menu item's text from a command record, with a custom label or shortcut taking
 * precedence over the built-in one.
 */
#include "menus/MenuItemText.h"

#include "menus/ShortcutKeys.h"

#include <wx/translation.h>

namespace {

wxString Arrowed(wxString text)
{
    text.Replace(wxS("---"), wxS("<-->"));
    return text;
}

} // namespace

wxString ComposeMenuItemText(const CommandObject& command, int keyMapMode)
{
    const bool custom = !IsKeyEmpty(command.CustomShortcut);
    const wxString key =
        GetKeyString(custom ? command.CustomShortcut : command.ShortcutKey, keyMapMode);
    const bool hasCustomLabel = !command.CustomLabel.empty();
    const wxString label =
        hasCustomLabel ? wxGetTranslation(command.CustomLabel) : wxGetTranslation(command.Label);
    // Returning before the TAB is added keeps the word "NONE" from being shown as an accelerator.
    if (custom && key == wxS("NONE"))
        return hasCustomLabel ? label : Arrowed(label);
    const wxString accelerator = ToMenuAcceleratorText(key);
    if (hasCustomLabel)
        return label + wxS('\t') + accelerator;
    // With a custom shortcut the arrow replacement runs over label and key text together; below,
    // it covers the label alone.
    if (custom)
        return Arrowed(label + wxS('\t') + accelerator);
    return Arrowed(label) + wxS('\t') + accelerator;
}
