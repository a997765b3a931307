/*
 * Reads the shortcut fields of commands and converts them in three directions: to a column's key
 * text, to accelerator entries, and to the toolkit's menu notation. SplitColumns cuts a field at
 * ":" for the readers, and "+" then divides a key text into tokens. Key names are resolved through
 * the key-name table, modifiers through ModifierFlag. SameBoundKey builds on
 * AddShortCutToAccelList, so comparing and binding follow the same parsing.
 */
#include "menus/ShortcutKeys.h"

#include "menus/KeyNameTable.h"

#include <wx/defs.h>

#include <array>
#include <utility>

namespace {

// The fields of a shortcut field cut at ":"; a separator at the end adds no field.
std::vector<wxString> SplitColumns(const wxString& field)
{
    std::vector<wxString> columns;
    std::size_t start = 0;
    while (start < field.length()) {
        const std::size_t colon = field.find(wxS(':'), start);
        if (colon == wxString::npos) {
            columns.push_back(field.substr(start));
            break;
        }
        // An empty column before a separator is kept, so later columns keep their positions: ":A"
        // gives an empty column and "A".
        columns.push_back(field.substr(start, colon - start));
        start = colon + 1;
    }
    return columns;
}

constexpr std::size_t kGroup = 5;

int ModifierFlag(const wxString& token)
{
    static const std::array<std::pair<const wchar_t*, int>, 4> words = {{
        {L"cmd", kAccelCmd},
        {L"ctrl", kAccelCtrl},
        {L"alt", kAccelAlt},
        {L"shift", kAccelShift},
    }};
    for (const auto& [word, flag] : words)
        if (token.IsSameAs(word, false))
            return flag;
    return 0;
}

} // namespace

bool IsKeyEmpty(const wxString& field)
{
    if (field.empty())
        return true;
    const std::vector<wxString> columns = SplitColumns(field);
    // One empty group is enough: five colons followed by "Cmd+N" count as empty, although the
    // second group holds a key. A short last group is judged by the columns it has.
    for (std::size_t group = 0; group < columns.size() || group == 0; group += kGroup) {
        bool allEmpty = true;
        for (std::size_t i = group; i < group + kGroup && i < columns.size(); ++i)
            allEmpty = allEmpty && columns[i].empty();
        if (allEmpty)
            return true;
    }
    return false;
}

wxString GetKeyString(const wxString& field, int keyMapMode)
{
    if (keyMapMode < 0 || keyMapMode >= static_cast<int>(kGroup))
        return wxString();
    const std::vector<wxString> columns = SplitColumns(field);
    if (columns.empty())
        return wxString();
    // With seven columns this is 6 / 5 * 5 = 5, so mode 1 reads column 6 and mode 2 finds none.
    // Five columns or fewer give group 0.
    const std::size_t lastGroup = (columns.size() - 1) / kGroup * kGroup;
    const std::size_t index = lastGroup + static_cast<std::size_t>(keyMapMode);
    return index < columns.size() ? columns[index] : wxString();
}

int GetKeyByString(const wxString& name)
{
    return KeyCodeOfName(name);
}

// Here n counts from the start of the field, whereas GetKeyString counts within the last group.
void AddShortCutToAccelList(int n, zdxAccelList& list, const wxString& field, int commandId)
{
    if (field.empty() || field.find(wxS(':')) == wxString::npos || n < 0)
        return;
    const std::vector<wxString> columns = SplitColumns(field + wxS(":"));
    if (static_cast<std::size_t>(n) >= columns.size())
        return;
    int flags = 0;
    int keyCode = 0;
    bool unknownKey = false;
    // The 0 switches off wxSplit's backslash escaping, so a backslash in a key text stays an
    // ordinary character.
    for (const wxString& token : wxSplit(columns[static_cast<std::size_t>(n)], wxS('+'), 0)) {
        if (const int flag = ModifierFlag(token)) {
            flags |= flag;
            continue;
        }
        // When several tokens are not modifiers, the last one decides the key. "Cmd+Shift+N" gives
        // flags 2 | 4 = 6 and the code of "N".
        keyCode = GetKeyByString(token);
        unknownKey = keyCode == 0 && !token.empty();
    }
    // A key name the table does not know triggers nothing rather than another key.
    if (unknownKey || (flags == 0 && keyCode == 0))
        return;
    list.push_back({flags, keyCode, commandId});
}

int BoundFlags(int flags)
{
    // Ctrl+Shift is 8 | 4 = 12 and becomes 6, the same as Cmd+Shift. Flags without Ctrl pass
    // unchanged.
    return (flags & kAccelCtrl) ? (flags & ~kAccelCtrl) | kAccelCmd : flags;
}

bool SameBoundKey(const wxString& first, const wxString& second)
{
    zdxAccelList keys;
    // The added ":" is required, because a field without one yields no entry.
    AddShortCutToAccelList(0, keys, first + wxS(":"), 0);
    AddShortCutToAccelList(0, keys, second + wxS(":"), 0);
    // Fewer than two entries means at least one text could not be bound, which leaves only the
    // texts to compare.
    if (keys.size() != 2)
        return first == second;
    return BoundFlags(keys[0].flags) == BoundFlags(keys[1].flags) &&
           keys[0].keyCode == keys[1].keyCode;
}

wxString ToMenuAcceleratorText(const wxString& keyText)
{
    wxString text;
    bool first = true;
    for (const wxString& token : wxSplit(keyText, wxS('+'), 0)) {
        if (!first)
            text += wxS('+');
        first = false;
        // Each token is mapped once from its original word, so the "Ctrl" written for "Cmd" is not
        // turned into "RawCtrl" again.
        if (token.IsSameAs(wxS("Ctrl"), false))
            text += wxS("RawCtrl");
        else if (token.IsSameAs(wxS("Cmd"), false))
            text += wxS("Ctrl");
        else
            text += AcceleratorNameOfKey(token);
    }
    return text;
}
