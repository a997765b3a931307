// The folder explorer's filter text is a setting: labels and patterns joined by
// "|". Any text must parse, and what the composer writes must parse back to the
// rows it was written from.
#include "dialogs/FilterListText.h"
#include "driver/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const wxString text = TextOf(input.Rest());
    const std::vector<zdxFilterRow> rows = ParseFilterText(text);
    FUZZ_CHECK(rows.size() <= text.Freq('|') / 2 + 1);

    const wxString composed = ComposeFilterText(rows);
    const std::vector<zdxFilterRow> again = ParseFilterText(composed);
    FUZZ_CHECK(ComposeFilterText(again) == composed);
    for (const zdxFilterRow& row : again)
        FUZZ_CHECK(!row.description.empty() && !row.pattern.empty());
    return 0;
}
