/*
 * Keeps the command table, the id map and the translated texts in function-local statics and fills
 * in what depends on language or parsing. Table copies the generated rows on first use, with the
 * derived fields still empty. InitCommandStrings then translates, parses the numbers and copies
 * the finished records into the map. The records hold bare pointers, so the texts they point to
 * must outlive them.
 */
#include "Generated/Commands.h"

#include "Generated/CommandTableRows.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t kEndRecords = 3;

Commands FromRow(const CommandTexts& row)
{
    return Commands{row.Label, row.Name,        row.ID,    row.ShortcutKey, row.CustomShortcut,
                    row.Style, row.Description, row.Group, row.bitmap,      row.CustomLabel,
                    0,         wxString(),      0};
}

std::vector<Commands> MakeTable()
{
    std::vector<Commands> table;
    table.reserve(kCommandTableRowCount + kEndRecords);
    for (std::size_t i = 0; i < kCommandTableRowCount; ++i)
        table.push_back(FromRow(kCommandTableRows[i]));
    // The null records end the walk in FindCommandByName, which tests Name and not the count.
    table.resize(kCommandTableRowCount + kEndRecords,
                 Commands{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, 0, wxString(), 0});
    return table;
}

std::vector<Commands>& Table()
{
    // The vector does not grow once it is made, so record pointers handed out stay valid.
    static std::vector<Commands> table = MakeTable();
    return table;
}

std::map<std::int32_t, Commands>& IdMap()
{
    static std::map<std::int32_t, Commands> map;
    return map;
}

// Holds the translated texts the records point to; a deque keeps every element in
// place while it grows.
std::deque<wxString>& Translations()
{
    static std::deque<wxString> texts;
    return texts;
}

// The empty text is the key of a catalog's header entry, so it is never looked up.
const wchar_t* Translate(const wchar_t* english)
{
    if (!english || !*english)
        return L"";
    Translations().push_back(wxGetTranslation(english));
    return Translations().back().wc_str();
}

} // namespace

std::size_t GetCommandCount()
{
    return kCommandTableRowCount;
}

const Commands* GetCommandIdLookupTable()
{
    return Table().data();
}

std::map<std::int32_t, Commands> GetCommandIdToDataMap()
{
    return IdMap();
}

const Commands* FindCommandByName(const wxString& name)
{
    for (const Commands* command = GetCommandIdLookupTable(); command->Name; ++command)
        if (name == command->Name)
            return command;
    return nullptr;
}

std::int64_t CommandNumber(const wchar_t* text)
{
    if (!text)
        return 0;
    // Blanks are matched by character code, whatever the locale; a tab followed by "-12x" gives
    // -12.
    while (*text == L' ' || (*text >= L'\t' && *text <= L'\r'))
        ++text;
    const bool negative = *text == L'-';
    if (*text == L'-' || *text == L'+')
        ++text;
    std::int64_t value = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        const int digit = *text - L'0';
        // Tested before multiplying, so nothing overflows: at 922337203685477580 a digit 7 still
        // fits and gives the maximum, while 8 returns the limit for the sign.
        if (value > (kMax - digit) / 10)
            return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

void InitCommandStrings()
{
    // Earlier translations stay: copies of the map handed out may still point to them.
    IdMap().clear();
    std::vector<Commands>& table = Table();
    for (std::size_t i = 0; i < kCommandTableRowCount; ++i) {
        const CommandTexts& row = kCommandTableRows[i];
        Commands& command = table[i];
        command.Label = Translate(row.Label);
        command.Description = Translate(row.Description);
        // Taken after translation, since a translated label may place its "&" elsewhere.
        command.PlainLabel = command.Label;
        command.PlainLabel.Replace(wxS("&"), wxEmptyString);
        const std::int64_t id = CommandNumber(command.ID);
        // Clamped before the cast: an ID of 3000000000 becomes 2147483647 instead of wrapping to a
        // negative id.
        command.CommandID = static_cast<std::int32_t>(std::max<std::int64_t>(
            std::numeric_limits<std::int32_t>::min(),
            std::min<std::int64_t>(id, std::numeric_limits<std::int32_t>::max())));
        command.BitmapID = CommandNumber(command.bitmap);
        // This stores a copy, so it has to follow the assignments above. When two rows share an
        // id, the later one stays in the map.
        IdMap()[command.CommandID] = command;
    }
}
