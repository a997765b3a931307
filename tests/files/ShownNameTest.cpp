// Names as the windows and messages show them: one line, each byte that is not UTF-8
// and each control character told by its escape; a backslash is shown as it is (the
// report's form doubles it, tests/reports).
#include "files/ShownName.h"

#include "Config/NativePath.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ShownName, EscapesWhatCannotBeShownAndKeepsTheRest)
{
    struct Case
    {
        std::string bytes; // the name on disk
        std::string shown; // UTF-8 of the text shown
    };
    const Case cases[] = {
        {"plain name.txt", "plain name.txt"},
        {"caf\xC3\xA9 \xE6\x97\xA5.txt", "caf\xC3\xA9 \xE6\x97\xA5.txt"},
        {"new\nline", "new\\nline"},
        {"tab\there\r", "tab\\there\\r"},
        {"back\\slash", "back\\slash"},
        {"bad\xFF\xFE.txt", "bad\\xFF\\xFE.txt"},
        {"esc\x1B"
         "del\x7F",
         "esc\\x1Bdel\\x7F"},
        {"nel\xC2\x85", "nel\\u0085"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const wxString text = ShownName(wxString(FromNativeBytes(c.bytes)));
        EXPECT_EQ(std::string(text.utf8_str()), c.shown) << c.shown;
        EXPECT_EQ(UnambiguousName(wxString(FromNativeBytes(c.bytes))).length(),
                  text.length() +
                      static_cast<size_t>(std::count(c.bytes.begin(), c.bytes.end(), '\\')))
            << "the report's form differs only by its doubled backslashes";
    }
}
