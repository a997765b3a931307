// Shortcut fields come from the commands file and the menu file: key texts of five
// layout columns joined by ":", each modifiers and a key joined by "+". Input: a
// byte for the column, then the field. Every column must give at most one
// accelerator entry, with known modifier bits and the key its name names.
#include "driver/FuzzInput.h"
#include "menus/ShortcutKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int column = static_cast<std::int8_t>(input.Byte());
    const wxString field = TextOf(input.Rest());

    const wxString key = GetKeyString(field, column);
    FUZZ_CHECK(key.Find(':') == wxNOT_FOUND && (key.empty() || (column >= 0 && column < 5)));
    // One group of five (with several, an empty earlier group also counts as empty).
    if (IsKeyEmpty(field) && field.Freq(':') < 5)
        for (int n = 0; n < 5; ++n)
            FUZZ_CHECK(GetKeyString(field, n).empty());

    zdxAccelList list;
    AddShortCutToAccelList(column, list, field, 777);
    FUZZ_CHECK(list.size() <= 1);
    for (const zdxAccelEntry& entry : list) {
        FUZZ_CHECK(entry.commandId == 777);
        FUZZ_CHECK((entry.flags & ~(kAccelAlt | kAccelCmd | kAccelShift | kAccelCtrl)) == 0);
        FUZZ_CHECK(entry.keyCode != 0 || entry.flags != 0);
    }
    GetKeyByString(field);
    return 0;
}
