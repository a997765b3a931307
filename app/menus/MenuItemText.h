// The text of a command's menu item: its label (the user's custom label when there is
// one), a TAB and the key text of the current key-map column in the toolkit's
// accelerator notation.
#pragma once

#include "menus/CommandObject.h"

#include <wx/string.h>

// The key text from CustomShortcut when it holds a key, else from ShortcutKey; a
// custom key text "NONE" means no shortcut and no TAB. Labels are translated; every
// "---" of the label becomes "<-->".
wxString ComposeMenuItemText(const CommandObject& command, int keyMapMode);
