// A command's shortcut list comes from the settings and the commands file: the
// texts of the five key maps joined by ":". Input: a byte that picks the key map
// (any value, so indexes outside 0 to 4 are tried), then the list.
#include "Generated/ShortcutKeyList.h"
#include "driver/FuzzInput.h"

namespace {

wxString WithoutTrailingColons(const wxString& text)
{
    const size_t last = text.find_last_not_of(':');
    return last == wxString::npos ? wxString() : text.Left(last + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int index = static_cast<std::int8_t>(input.Byte());
    const wxString list = TextOf(input.Rest());

    const wxString picked = GetAssosiatedShortcutKey(index, list);
    FUZZ_CHECK(picked.empty() || (index >= 0 && index < 5));
    wxString joined;
    for (int map = 0; map < 5; ++map) {
        const wxString key = GetAssosiatedShortcutKey(map, list);
        FUZZ_CHECK(key.Find(':') == wxNOT_FOUND);
        joined += (map ? ":" : "") + key;
    }
    // A list of one group is the five texts themselves.
    if (list.Freq(':') < 5)
        FUZZ_CHECK(WithoutTrailingColons(joined) == WithoutTrailingColons(list));
    else
        FUZZ_CHECK(WithoutTrailingColons(list).EndsWith(WithoutTrailingColons(joined)));
    return 0;
}
