/*
 * Translates key names to key codes and back through one table, with single characters and the
 * function keys computed instead of listed. The use of an entry sets its direction: reading a name
 * passes over Shown entries, naming a pressed key passes over Read ones. Table names are compared
 * without blanks and case, so the stored "Num0" finds "Num 0".
 */
#include "menus/KeyNameTable.h"

#include <wx/defs.h>

#include <array>

namespace {

// A code may have several names but needs just one that is not Read, since NameOfKey takes the
// first. WXK_BACK is stored as "BACKSPACE", while "Back" is only understood on reading.
enum class Use
{
    Stored, // the name a captured key is stored under
    Shown,  // a captured key's name that is not stored: the menus cannot bind the key
    Read    // a name read only, as older files and the defaults write it
};

struct KeyName
{
    const wchar_t* name;
    int code;
    Use use;
    const wchar_t* accelerator; // the toolkit's name in menu texts, where it differs
};

// A new row needs the size raised with it: too small a size does not compile, too large a one
// leaves entries with a null name.
constexpr std::array<KeyName, 34> kNames = {{
    {L"BACKSPACE", WXK_BACK, Use::Stored, L"Back"},
    {L"Back", WXK_BACK, Use::Read, nullptr},
    {L"TAB", WXK_TAB, Use::Stored, nullptr},
    // The Enter and space keys have names of their own: a carriage return or a blank
    // would not survive the commands file.
    {L"Enter", WXK_RETURN, Use::Stored, nullptr},
    {L"Return", WXK_RETURN, Use::Read, nullptr},
    {L"ESC", WXK_ESCAPE, Use::Stored, nullptr},
    {L"Escape", WXK_ESCAPE, Use::Read, nullptr},
    {L"Space", WXK_SPACE, Use::Stored, nullptr},
    {L"DEL", WXK_DELETE, Use::Stored, nullptr},
    {L"Delete", WXK_DELETE, Use::Read, nullptr},
    {L"INS", WXK_INSERT, Use::Stored, nullptr},
    {L"Insert", WXK_INSERT, Use::Read, nullptr},
    {L"Left", WXK_LEFT, Use::Stored, nullptr},
    {L"Up", WXK_UP, Use::Stored, nullptr},
    {L"Right", WXK_RIGHT, Use::Stored, nullptr},
    {L"Down", WXK_DOWN, Use::Stored, nullptr},
    {L"Home", WXK_HOME, Use::Read, nullptr},
    {L"End", WXK_END, Use::Read, nullptr},
    {L"PageUp", WXK_PAGEUP, Use::Read, nullptr},
    {L"PageDown", WXK_PAGEDOWN, Use::Read, nullptr},
    {L"CAPSLOCK", WXK_CAPITAL, Use::Shown, nullptr},
    {L"NUMLOCK", WXK_NUMLOCK, Use::Shown, nullptr},
    {L"SCROLLLOCK", WXK_SCROLL, Use::Shown, nullptr},
    {L"Num Ins", WXK_NUMPAD_INSERT, Use::Stored, L"KP_Insert"},
    {L"Num 0", WXK_NUMPAD0, Use::Stored, L"KP_0"},
    {L"Num 1", WXK_NUMPAD1, Use::Stored, L"KP_1"},
    {L"Num 2", WXK_NUMPAD2, Use::Stored, L"KP_2"},
    {L"Num 3", WXK_NUMPAD3, Use::Stored, L"KP_3"},
    {L"Num 4", WXK_NUMPAD4, Use::Stored, L"KP_4"},
    {L"Num 5", WXK_NUMPAD5, Use::Stored, L"KP_5"},
    {L"Num 6", WXK_NUMPAD6, Use::Stored, L"KP_6"},
    {L"Num 7", WXK_NUMPAD7, Use::Stored, L"KP_7"},
    {L"Num 8", WXK_NUMPAD8, Use::Stored, L"KP_8"},
    {L"Num 9", WXK_NUMPAD9, Use::Stored, L"KP_9"},
}};

// Comes to 24 and, like the arithmetic below, relies on the toolkit numbering F1 to F24
// consecutively.
constexpr int kFunctionKeys = WXK_F24 - WXK_F1 + 1;

wxString WithoutBlanks(wxString name)
{
    name.Replace(wxS(" "), wxString());
    return name;
}

} // namespace

int KeyCodeOfName(const wxString& name)
{
    // Tested before the table, so "f" is the letter F, code 70, and not the start of a function
    // key.
    if (name.length() == 1)
        return static_cast<int>(wxToupper(name[0]));
    const wxString stored = WithoutBlanks(name);
    for (const KeyName& key : kNames)
        if (key.use != Use::Shown && stored.IsSameAs(WithoutBlanks(key.name), false))
            return key.code;
    if (name.length() >= 2 && (name[0] == wxS('F') || name[0] == wxS('f'))) {
        unsigned long number = 0;
        // "F12" gives number 12 and so WXK_F1 + 11. The number parser would accept "F01" and "F+1"
        // as well, so the character after the F is checked to leave one spelling per key.
        if (name.substr(1).ToULong(&number) && number >= 1 && number <= kFunctionKeys &&
            name[1] != wxS('0') && name[1] != wxS('+'))
            return WXK_F1 + static_cast<int>(number) - 1;
    }
    return 0;
}

zdxKeyName NameOfKey(int keyCode)
{
    // Runs before the range tests because the space and Delete codes, 32 and 127, lie just outside
    // the printable range below. A Shown entry returns its name with an empty stored text, which
    // marks a key that can be displayed but not bound.
    for (const KeyName& key : kNames)
        if (key.use != Use::Read && key.code == keyCode)
            return {key.name, key.use == Use::Stored ? WithoutBlanks(key.name) : wxString()};
    if (keyCode >= WXK_F1 && keyCode <= WXK_F24) {
        const wxString name = wxString::Format("F%d", keyCode - WXK_F1 + 1);
        return {name, name};
    }
    // Letters come out as capitals, so code 97 gives "A", the form KeyCodeOfName reads back as 65.
    // Keys known to the table only as Read, such as Home, fall through to the empty result.
    if (keyCode > ' ' && keyCode < 127 && keyCode != ':' && keyCode != '|' && keyCode != '+') {
        const wxString name(static_cast<wchar_t>(wxToupper(keyCode)));
        return {name, name};
    }
    return {};
}

// The argument is expected without blanks, as stored; only the table's side is stripped. So "num0"
// matches "Num 0" and gives "KP_0", while "TAB", whose entry has no accelerator name, is returned
// as it came.
wxString AcceleratorNameOfKey(const wxString& name)
{
    for (const KeyName& key : kNames)
        if (key.accelerator && WithoutBlanks(key.name).IsSameAs(name, false))
            return key.accelerator;
    return name;
}
