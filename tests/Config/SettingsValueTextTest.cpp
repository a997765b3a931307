/*
 * Checks how setting values become text and are read back, one value type after another. Read and
 * Written wrap FromString and ToString, and most tests are tables of a text and the value it must
 * give. Reading reports no error: a text that does not fit gives a plain value such as 0 or an
 * empty string. Strings are stored as the hexadecimal of their UTF-8 bytes, which keeps the bar
 * free as the separator of lists.
 */
#include "Config/SettingsValueText.h"

#include <gtest/gtest.h>

namespace {

// The value starts out as zero, false or empty. T appears only in the result, so the caller has to
// name it.
template <typename T> T Read(const wxString& text, const wxString& param = wxString())
{
    T value{};
    FromString(value, text, param, wxString());
    return value;
}

template <typename T> wxString Written(const T& value)
{
    // The old text shows that ToString replaces and does not append: an empty string has to come
    // out as "".
    wxString text = "stale";
    ToString(value, text, wxString(), wxString());
    return text;
}

wxArrayString List(std::initializer_list<const char*> items)
{
    wxArrayString list;
    for (const char* item : items)
        list.Add(wxString::FromUTF8(item));
    return list;
}

struct BoolCase
{
    const char* text;
    bool value;
};

TEST(SettingsValueText, BooleansAreFalseOnlyForFalseInAnyCase)
{
    // The whole text is compared: "falsey" starts with the word and still reads as true, and so
    // does an empty text.
    const BoolCase cases[] = {{"false", false}, {"FALSE", false}, {"False", false},
                              {"true", true},   {"0", true},      {"no", true},
                              {"", true},       {"falsey", true}};
    for (const BoolCase& c : cases)
        EXPECT_EQ(Read<bool>(c.text), c.value) << c.text;
    EXPECT_EQ(Written(true), "true");
    EXPECT_EQ(Written(false), "false");
}

struct IntCase
{
    const char* text;
    int value;
};

TEST(SettingsValueText, IntegersReadTheLeadingNumberAndKeepTheLow32Bits)
{
    // 4294967297 is 2^32 + 1, so its low 32 bits give 1. A number too long for 64 bits reads as 0
    // here, while the long long reader stops at LLONG_MAX.
    const IntCase cases[] = {{"512", 512},
                             {"12abc", 12},
                             {" -7", -7},
                             {"+3", 3},
                             {"abc", 0},
                             {"", 0},
                             {"4294967297", 1},
                             {"-2147483648", INT32_MIN},
                             {"99999999999999999999", 0}};
    for (const IntCase& c : cases)
        EXPECT_EQ(Read<int>(c.text), c.value) << c.text;
    EXPECT_EQ(Written(-1), "-1");
    EXPECT_EQ(Written(512), "512");
}

TEST(SettingsValueText, WideAndByteNumbers)
{
    EXPECT_EQ(Read<long long>("99999999999999999999"), LLONG_MAX);
    EXPECT_EQ(Read<long long>("-5x"), -5);
    EXPECT_EQ(Written(123456789012LL), "123456789012");

    EXPECT_EQ(Written(static_cast<unsigned char>(10)), "0x0a");
    EXPECT_EQ(Written(static_cast<unsigned char>(255)), "0xff");
    // Bytes are read as hexadecimal with or without the 0x. "1ff" is 511, of which 255 comes back.
    EXPECT_EQ(Read<unsigned char>("0xff"), 255);
    EXPECT_EQ(Read<unsigned char>("1ff"), 255);
    EXPECT_EQ(Read<unsigned char>(""), 0);
    EXPECT_EQ(Read<unsigned char>("zz"), 0);
}

TEST(SettingsValueText, StringsAreHexadecimalUtf8)
{
    // "A" is byte 41 and "b" is byte 62. Digits are written in upper case and read in either case.
    EXPECT_EQ(Written(wxString("Ab")), "4162");
    EXPECT_EQ(Written(wxString()), "");
    EXPECT_EQ(Written(wxString("KB")), "4B42");
    EXPECT_EQ(Read<wxString>("4b42"), "KB");
    EXPECT_EQ(Read<wxString>("4B42"), "KB");
    // The zero byte ends the text, so the B after it is lost. In the next line the odd last digit
    // is dropped.
    EXPECT_EQ(Read<wxString>("410042"), "A");
    EXPECT_EQ(Read<wxString>("414"), "A");
    // C3 only begins a two-byte character, so the text is not valid UTF-8 and reads as empty.
    EXPECT_EQ(Read<wxString>("C3"), "");

    const wxString text = wxString::FromUTF8("caf\xc3\xa9 \xf0\x9f\x98\x80 a|b");
    EXPECT_EQ(Read<wxString>(Written(text)), text);
}

struct ListCase
{
    const char* text;
    std::vector<const char*> items;
};

TEST(SettingsValueText, ListsSplitAtBarsAndDropTrailingEmptyItems)
{
    // Trailing empty items go, but a text with a bar keeps its first item: "|" and "||" both read
    // as one empty item, while the empty text has none.
    const ListCase cases[] = {
        {"", {}},           {"41", {"A"}},  {"41|42", {"A", "B"}},
        {"|41", {"", "A"}}, {"41|", {"A"}}, {"41||", {"A"}},
        {"||", {""}},       {"|", {""}},    {"41||42", {"A", "", "B"}},
    };
    for (const ListCase& c : cases) {
        const wxArrayString read = Read<wxArrayString>(c.text);
        // Must stop the test on a difference, as the loop would otherwise index past the shorter
        // list.
        ASSERT_EQ(read.size(), c.items.size()) << c.text;
        for (size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(read[i], c.items[i]) << c.text << " item " << i;
    }
}

// A list item that is not hexadecimal used to read as empty, and as the last item
// it was gone after the next save.
TEST(SettingsValueText, ListItemsThatAreNotHexadecimalKeepTheirText)
{
    // Each item is judged by itself: 41 and 42 are still decoded beside a plain one. "0x42" stays
    // as text because x is no hexadecimal digit.
    const ListCase cases[] = {
        {"41|/home/ann/a.txt", {"A", "/home/ann/a.txt"}},
        {"plain|42", {"plain", "B"}},
        {"41|x y", {"A", "x y"}},
        {"41|0x42", {"A", "0x42"}},
    };
    for (const ListCase& c : cases) {
        const wxArrayString read = Read<wxArrayString>(c.text);
        ASSERT_EQ(read.size(), c.items.size()) << c.text;
        for (size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(read[i], c.items[i]) << c.text << " item " << i;
        EXPECT_EQ(Read<wxArrayString>(Written(read)), read) << c.text;
    }
}

// A character no UTF-8 can hold (above U+10FFFF, as F4 B1 B1 B1 decodes, or a lone
// surrogate) in an item written by hand: the item is left out as it is read and as it
// is written, never written back as an empty item, and nothing asserts.
TEST(SettingsValueText, ListItemsThatAreNoUnicodeTextAreLeftOut)
{
    const wxString aboveRange = wxString::FromUTF8("\xF4\xB1\xB1\xB1");
    const wxString surrogate(wxUniChar(0xD800));
    ASSERT_EQ(aboveRange.length(), 1u) << "the toolkit's reader lets it through";
    for (const wxString& bad : {aboveRange, surrogate, "x" + surrogate + "y"}) {
        const wxArrayString read = Read<wxArrayString>("41|" + bad + "|42");
        EXPECT_EQ(read, List({"A", "B"}));
        EXPECT_EQ(Written(read), "41|42");
        EXPECT_EQ(Read<wxArrayString>(bad), wxArrayString());

        // This list is filled directly and not by the reader, so here it is the writer that must
        // drop the bad item, along with its bar.
        wxArrayString held = List({"A"});
        held.Add(bad);
        held.Add("B");
        EXPECT_EQ(Written(held), "41|42");
    }
}

TEST(SettingsValueText, ListsWriteEveryItemJoinedByBars)
{
    EXPECT_EQ(Written(List({})), "");
    EXPECT_EQ(Written(List({"A", "B"})), "41|42");
    EXPECT_EQ(Written(List({"", "A"})), "|41");
    // An empty last item does not outlive a save: "41|" reads back as "A" alone, and the empty
    // text as no items.
    EXPECT_EQ(Written(List({"A", ""})), "41|");
    EXPECT_EQ(Written(List({""})), "");

    // Written as "617C62||63": the bar inside the first item becomes 7C and cannot be taken for a
    // separator.
    const wxArrayString withBar = List({"a|b", "", "c"});
    EXPECT_EQ(Read<wxArrayString>(Written(withBar)), withBar);
}

struct FillCase
{
    const char* param;
    const char* text;
    size_t count;
};

TEST(SettingsValueText, ListFillRuleWidensASingleItem)
{
    // The parameter is a count and a switch. With "3|1" a single item is repeated until there are
    // three, but two items stay two. Without the 1 nothing is repeated, and an empty list stays
    // empty whatever the count.
    const FillCase cases[] = {{"3|1", "41", 3}, {"3|1", "41|42", 2}, {"3|0", "41", 1},
                              {"3", "41", 1},   {"1|1", "41", 1},    {"3|", "41", 1},
                              {"", "41", 1},    {"100|1", "", 0}};
    for (const FillCase& c : cases) {
        const wxArrayString read = Read<wxArrayString>(c.text, c.param);
        ASSERT_EQ(read.size(), c.count) << c.param << " " << c.text;
        // With two items the second is "B", so only texts without a bar are compared with "A".
        if (!wxString(c.text).Contains("|")) {
            for (const wxString& item : read)
                EXPECT_EQ(item, "A");
        }
    }
}

TEST(SettingsValueText, RectanglesAreFourNumbersJoinedByBars)
{
    EXPECT_EQ(Written(wxRect(-1, -1, 900, 700)), "-1|-1|900|700");
    EXPECT_EQ(Read<wxRect>("-1|-1|900|700"), wxRect(-1, -1, 900, 700));
    EXPECT_EQ(Read<wxRect>("1|2"), wxRect(1, 2, 0, 0));
    // The empty second piece keeps its place as 0, and the fifth number is ignored. Missing
    // numbers and pieces that are no number also give 0.
    EXPECT_EQ(Read<wxRect>("1||3|4|5"), wxRect(1, 0, 3, 4));
    EXPECT_EQ(Read<wxRect>("x|y"), wxRect(0, 0, 0, 0));
    EXPECT_EQ(Read<wxRect>(""), wxRect(0, 0, 0, 0));
}

} // namespace
