#include "menus/KeyNameTable.h"

#include <wx/defs.h>

#include <array>

namespace {

struct KeyName
{
    const wchar_t* name;
    int code;
    bool stored; // the name a captured key is stored under; the others are read only
};

// Home, End and the page keys are read but never captured: the page leaves them free
// for moving in its lists.
constexpr std::array<KeyName, 18> kNames = {{
    {L"Back", WXK_BACK, true},
    {L"TAB", WXK_TAB, true},
    {L"Enter", WXK_RETURN, true},
    {L"Return", WXK_RETURN, false},
    {L"Esc", WXK_ESCAPE, true},
    {L"Escape", WXK_ESCAPE, false},
    {L"Space", WXK_SPACE, true},
    {L"Del", WXK_DELETE, true},
    {L"Delete", WXK_DELETE, false},
    {L"Insert", WXK_INSERT, true},
    {L"Left", WXK_LEFT, true},
    {L"Up", WXK_UP, true},
    {L"Right", WXK_RIGHT, true},
    {L"Down", WXK_DOWN, true},
    {L"Home", WXK_HOME, false},
    {L"End", WXK_END, false},
    {L"PageUp", WXK_PAGEUP, false},
    {L"PageDown", WXK_PAGEDOWN, false},
}};

constexpr int kFunctionKeys = WXK_F24 - WXK_F1 + 1;

} // namespace

int KeyCodeOfName(const wxString& name)
{
    if (name.length() == 1)
        return static_cast<int>(wxToupper(name[0]));
    for (const KeyName& key : kNames)
        if (name.IsSameAs(key.name, false))
            return key.code;
    if (name.length() >= 2 && (name[0] == wxS('F') || name[0] == wxS('f'))) {
        unsigned long number = 0;
        if (name.substr(1).ToULong(&number) && number >= 1 && number <= kFunctionKeys &&
            name[1] != wxS('0') && name[1] != wxS('+'))
            return WXK_F1 + static_cast<int>(number) - 1;
    }
    return 0;
}

wxString StoredNameOfKey(int keyCode)
{
    for (const KeyName& key : kNames)
        if (key.stored && key.code == keyCode)
            return key.name;
    if (keyCode >= WXK_F1 && keyCode <= WXK_F24)
        return wxString::Format("F%d", keyCode - WXK_F1 + 1);
    if (keyCode > ' ' && keyCode < 127 && keyCode != ':' && keyCode != '|' && keyCode != '+')
        return wxString(static_cast<wchar_t>(wxToupper(keyCode)));
    return wxString();
}
