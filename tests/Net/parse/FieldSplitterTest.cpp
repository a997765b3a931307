/*
 * Checks the text helpers a listing line is taken apart with: fields picked by index, numbers read
 * from them, facts found by name, and month names turned into numbers. A field lookup returns the
 * field's offset in the text and copies the field into the caller's buffer. A miss is told by the
 * return value, -1 or false.
 */
#include "Net/parse/FieldSplitter.h"
#include "Net/parse/MonthNames.h"

#include <gtest/gtest.h>

namespace {

struct Split
{
    const char* text;
    const char* separators;
    int index;
    int outSize;
    int offset; // -1: no field
    const char* field;
};

TEST(FieldSplitter, FindsFieldsBetweenRunsOfSeparators)
{
    const Split cases[] = {
        {"a  b", " ", 0, 8, 0, "a"},
        {"a  b", " ", 1, 8, 3, "b"},
        {"a  b", " ", 2, 8, -1, ""},
        {"  lead", " ", 0, 8, 2, "lead"},
        // A text without separators is one field.
        {"abc", " ", 0, 8, 0, "abc"},
        {"abc ", " ", 0, 8, 0, "abc"},
        {"", " ", 0, 8, -1, ""},
        {"abc", "", 0, 8, -1, ""},
        // A field must leave room for its terminating zero.
        {"abcd e", " ", 0, 4, -1, ""},
        {"abc e", " ", 0, 4, 0, "abc"},
        {"a\tb c", " \t", 2, 8, 4, "c"},
    };
    for (const Split& split : cases) {
        // Starting from junk shows that a miss writes an empty string instead of leaving the old
        // content.
        char out[16] = "junk";
        EXPECT_EQ(
            orv::ParseStringRetIndex(split.text, split.separators, split.index, out, split.outSize),
            split.offset)
            << split.text << " #" << split.index;
        EXPECT_STREQ(out, split.field) << split.text << " #" << split.index;
    }
    EXPECT_EQ(orv::ParseStringRetIndex(nullptr, " ", 0, nullptr, 0), -1);
    EXPECT_EQ(orv::GetParseStringPieces(" a b  c ", " "), 3);
    EXPECT_EQ(orv::GetParseStringPieces("", " "), 0);
}

TEST(FieldSplitter, ReadsNumbersOfFields)
{
    long long value = 7;
    EXPECT_TRUE(orv::ParseString("size 12/16 x", " ", 1, &value));
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(orv::ParseString("a <DIR>", " ", 1, &value));
    EXPECT_EQ(value, 0);
    // Set back to 7, since a missing field must leave the value alone, while a field without
    // digits, like <DIR> above, sets it to 0.
    value = 7;
    EXPECT_FALSE(orv::ParseString("a", " ", 1, &value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(orv::ParseString("a 99999999999999999999999", " ", 1, &value));
    EXPECT_EQ(value, std::numeric_limits<long long>::max());
    long small = 0;
    EXPECT_TRUE(orv::ParseString("a -42", " ", 1, &small));
    EXPECT_EQ(small, -42);
}

TEST(FieldSplitter, FactsAreFoundByNameAtTheirStart)
{
    EXPECT_EQ(orv::ParseFact("type=file;size=12;", "SIZE="), "12");
    EXPECT_EQ(orv::ParseFact("type=dir;size=4096;", "size="), "4096");
    EXPECT_EQ(orv::ParseFact("type=dir", "type="), "");
    // The "type=" inside "media-type=" comes first but starts no fact, so it must not match.
    EXPECT_EQ(orv::ParseFact("media-type=text/plain;type=file;", "type="), "file");
    EXPECT_EQ(orv::ParseFact("size=1;", "modify="), "");
}

TEST(MonthNames, MatchAnyLanguageIgnoringAsciiCase)
{
    // Bytes outside ASCII must match exactly, so an upper-case accented letter finds nothing.
    const std::pair<const char*, int> cases[] = {
        {"Jan", 1},
        {"feb", 2},
        {"FEB", 2},
        {"f\xC3\xA9v", 2},
        {"F\xC3\x89V", 0},
        {"M\xC3\xA4r", 3},
        {"Okt", 10},
        {"maj", 5},
        {"D\xC3\xA9"
         "c",
         12},
        {"Dez", 12},
        {"Janu", 0},
        {"", 0},
    };
    for (const auto& [text, month] : cases)
        EXPECT_EQ(orv::MonthOf(text), month) << text;
}

} // namespace
