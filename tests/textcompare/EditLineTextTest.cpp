// The in-place editor's text of a line and back: the file's own characters survive a
// committed edit, including those that look like the panes' visible marks.
#include "textcompare/EditLineText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring EditorText(const std::string& line, unsigned& ends, std::uint64_t limit = 1000)
{
    return FormatEditString(line.data(), line.size(), limit, ends);
}

// UTF-8 lines holding "·", "»", "±", "¶", "¬", "¤" and other characters, with each
// line end; a commit of the unchanged editor text gives the line back.
TEST(EditLineText, AnUnchangedEditGivesTheLineBackWithTheCharactersOfTheMarks)
{
    const std::string bodies[] = {
        "a\xC2\xB7"
        "b \xC2\xBB\tc",                                  // middle dot, guillemet, tab
        "\xC2\xB1 1 \xC2\xB6 para \xC2\xAC not",          // plus-minus, pilcrow, not sign
        "price \xC2\xA4 5 \xE2\x82\xAC \xF0\x9F\x98\x80", // currency sign, euro, emoji
        "",
    };
    const struct
    {
        const char* end;
        unsigned bits;
    } ends[] = {{"\r\n", zdxEditLineEnd::kCR | zdxEditLineEnd::kLF},
                {"\n", zdxEditLineEnd::kLF},
                {"\r", zdxEditLineEnd::kCR},
                {"", 0}};
    for (const std::string& body : bodies)
        for (const auto& end : ends) {
            const std::string line = body + end.end;
            unsigned bits = 0;
            const std::wstring editor = EditorText(line, bits);
            EXPECT_EQ(end.bits, bits) << line;
            EXPECT_EQ(wxString::FromUTF8(body.c_str()).ToStdWstring(), editor) << line;
            const std::wstring committed = FormatEditStringW(editor, bits);
            EXPECT_EQ(line, std::string(wxString(committed).utf8_str())) << line;
        }
}

TEST(EditLineText, TypedMarkCharactersStayTheCharactersTyped)
{
    const std::wstring typed = L"x\u00B7y\u00A4z\u00BB\u00B1\u00B6\u00AC";
    EXPECT_EQ(typed + L"\n", FormatEditStringW(typed, zdxEditLineEnd::kLF));
}

TEST(EditLineText, TheEditorTextStopsAtTheLimitAndAtANul)
{
    unsigned bits = 0;
    EXPECT_EQ(L"abc", EditorText("abcdef\n", bits, 3));
    EXPECT_EQ(0u, bits);
    const std::string withNul("ab\0cd\n", 6);
    EXPECT_EQ(L"ab", EditorText(withNul, bits));
    // A character cut by the limit is left out, as is a byte that is not UTF-8.
    EXPECT_EQ(L"a", EditorText("a\xC3\xA9", bits, 2));
    EXPECT_EQ(L"ab", EditorText("a\xFF"
                                "b",
                                bits));
    EXPECT_EQ(L"", FormatEditString(nullptr, 4, 4, bits));
}

} // namespace
