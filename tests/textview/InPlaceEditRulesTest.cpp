// When the in-place editor writes its line.
#include "textview/model/InPlaceEditRules.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;

TEST(InPlaceEditRules, ChangedTextsAreWrittenAnEmptiedLineToo)
{
    struct Case
    {
        std::wstring opening;
        std::wstring now;
        bool write;
        std::string utf8;
    };
    const Case cases[] = {
        {L"abc", L"abc", false, ""}, {L"abc", L"abd", true, "abd\n"},
        {L"abc", L"", true, "\n"}, // the user cleared the line: it stays, empty
        {L"", L"x", true, "x\n"},    {L"caf", L"caf\u00e9", true, "caf\xC3\xA9\n"},
    };
    for (const Case& c : cases) {
        const EditCommit commit = DecideCommit(c.opening, c.now, L"\n");
        EXPECT_EQ(c.write, commit.write);
        EXPECT_EQ(c.utf8, commit.utf8);
    }
    EXPECT_TRUE(WritesLeftToRight(1));
    EXPECT_TRUE(WritesLeftToRight(3));
    EXPECT_FALSE(WritesLeftToRight(0));
    EXPECT_FALSE(WritesLeftToRight(2));
    EXPECT_EQ(L"abc", EditableText(L"abc\r\n"));
    EXPECT_EQ(L"a\tb", EditableText(L"a\tb\n"));
    EXPECT_EQ(L"", EditableText(L"\n"));
    EXPECT_EQ(L"\r\n", LineEndOf(L"abc\r\n"));
    EXPECT_EQ(L"", LineEndOf(L"last"));
    // A CR inside the line is edited with it; the line end is what ends it.
    EXPECT_EQ(L"a\rb", EditableText(L"a\rb\r\n"));
    EXPECT_EQ(L"\r\n", LineEndOf(L"a\rb\r\n"));
    EXPECT_EQ(L"\n", LineEndOf(L"\ra\rb\n"));
    EXPECT_EQ(L"\r\n\n", LineEndOf(L"a\r\n\n")); // a CR LF line of the Mac family
    EXPECT_EQ("x", DecideCommit(L"last", L"x", LineEndOf(L"last")).utf8);
}

} // namespace
