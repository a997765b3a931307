// Shortcut fields of the command records: up to five key texts joined by ":", one
// per keyboard-layout column, chosen by the setting "KeyMapMode" (0 to 4). A key text
// is modifier words ("Cmd", "Ctrl", "Alt", "Shift", in any case) and one key name
// joined by "+". On this platform "Cmd" is the toolkit's Ctrl.
#pragma once

#include <wx/string.h>

#include <vector>

// Modifier flags of an accelerator entry; the values are the toolkit's accelerator
// flags on the platform the key tables were first written for.
enum zdxAccelFlag : int
{
    kAccelAlt = 1,
    kAccelCmd = 2,
    kAccelShift = 4,
    kAccelCtrl = 8,
};

struct zdxAccelEntry
{
    int flags = 0;
    int keyCode = 0;
    int commandId = 0;
    bool operator==(const zdxAccelEntry& other) const
    {
        return flags == other.flags && keyCode == other.keyCode && commandId == other.commandId;
    }
};
using zdxAccelList = std::vector<zdxAccelEntry>;

// True when the field holds no key: empty, or a group of five columns all empty.
bool IsKeyEmpty(const wxString& field);

// The key text of column keyMapMode of the field's last group of five; empty for a
// column outside 0 to 4.
wxString GetKeyString(const wxString& field, int keyMapMode);

// The key code of a key name, read with the key-name table the Key Mapping page stores
// its names from (menus/KeyNameTable.h): the whole name counts, so "Left" is never
// its first letter. Any other text is no key (0).
int GetKeyByString(const wxString& name);

// Appends at most one entry for column n of the field: its modifier flags and key
// code with the command id. A single key text without ":" gives nothing; so does a
// column the field lacks, and a column that names neither a modifier nor a key.
void AddShortCutToAccelList(int n, zdxAccelList& list, const wxString& field, int commandId);

// The flags as the toolkit binds them on this platform, where Cmd and Ctrl are one
// key: two entries with the same bound flags and key code are one key.
int BoundFlags(int flags);

// Whether two key texts (one column each) name one key as the toolkit binds it:
// modifier order, letter case and Cmd against Ctrl do not count. Texts the reader
// cannot bind are one key only when they are the same text.
bool SameBoundKey(const wxString& first, const wxString& second);

// A key text as the toolkit's menu texts write accelerators: "Cmd" becomes "Ctrl",
// the Control key "RawCtrl" (on this platform the same key), and the key its toolkit
// name ("BACKSPACE" is "Back").
wxString ToMenuAcceleratorText(const wxString& keyText);
