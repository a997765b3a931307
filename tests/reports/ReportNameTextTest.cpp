// Names as report lines hold them: what would break or blur a line is escaped, each
// escape reads back one way, and the rest of the name is kept as it is.
#include "reports/ReportNameText.h"

#include "Config/NativePath.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportNameText, EscapesWhatWouldBreakTheLine)
{
    struct Case
    {
        std::string bytes; // the name on disk
        std::string shown; // UTF-8 of its report text
    };
    const Case cases[] = {
        {"plain name.txt", "plain name.txt"},
        {"caf\xC3\xA9 \xE6\x97\xA5.txt", "caf\xC3\xA9 \xE6\x97\xA5.txt"},
        {"-dash", "-dash"},
        {"new\nline", "new\\nline"},
        {"cr\rlf\r\n", "cr\\rlf\\r\\n"},
        {"tab\there", "tab\\there"},
        {"back\\slash", "back\\\\slash"},
        // An escape typed into a name stays apart from the character it names.
        {"lit\\n", "lit\\\\n"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"esc\x1B"
         "del\x7F",
         "esc\\x1Bdel\\x7F"},
        {"bad\xFF", "bad\\xFF"},
        {"latin\xE9"
         "1",
         "latin\\xE91"},
        {"cut\xC3", "cut\\xC3"},
        {"nel\xC2\x85", "nel\\u0085"},
        {"ls\xE2\x80\xA8ps\xE2\x80\xA9", "ls\\u2028ps\\u2029"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const wxString name(FromNativeBytes(c.bytes));
        const wxString text = ReportNameText(name);
        EXPECT_EQ(std::string(text.utf8_str()), c.shown) << c.shown;
        EXPECT_EQ(text.find_first_of(wxString::FromUTF8("\r\n\x0B\x0C\xC2\x85\xE2\x80\xA8")),
                  wxString::npos)
            << c.shown;
    }
}

} // namespace
