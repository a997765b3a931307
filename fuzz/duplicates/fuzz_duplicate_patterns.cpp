// The include, exclude and excluded-folder patterns are typed by the user and matched
// against every name and path a search meets. Input: a pattern, then texts. A text
// without wildcards matches itself, "*" around a pattern keeps its matches, and an
// excluded folder entry also excludes what lies below it.
#include "driver/FuzzInput.h"
#include "duplicates/DuplicateFilters.h"
#include "duplicates/DuplicateGroupKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // A pattern is typed or read from the settings file, neither of which holds a NUL, and
    // the matcher ends it there; cut it there, or its "/" after the NUL would count.
    const wxString pattern = TextOf(input.Field()).BeforeFirst(wxUniChar(0));
    const DuplicateFilters folders({}, {}, {pattern});
    while (!input.Empty()) {
        const wxString text = TextOf(input.Field());
        const bool match = CompareStrings(pattern.wc_str(), text.wc_str());
        if (match)
            FUZZ_CHECK(CompareStrings(("*" + pattern + "*").wc_str(), text.wc_str()));
        if (!text.Contains("*") && !text.Contains("?") && !text.Contains("#"))
            FUZZ_CHECK(CompareStrings(text.wc_str(), text.wc_str()));
        if (pattern.Contains("/") && !pattern.EndsWith("?") && !folders.EnumerateDir(text, false))
            FUZZ_CHECK(!folders.EnumerateDir(text + "/below", false));
        ConvertFromKeyToSize(text);
    }
    return 0;
}
