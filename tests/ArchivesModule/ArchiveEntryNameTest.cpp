/*
 * Feeds stored archive names to CheckEntryName and byte strings to IsUtf8, and compares the
 * answers with fixed tables. CheckEntryName either gives a refusal text or a cleaned name with a
 * folder flag, so a case looks at the refusal first and reads the other two results only for an
 * accepted name. Separate tests cover the length limit of one component and the way back from a
 * decoded name to its bytes.
 */
#include "ArchivesModule/ArchiveEntryName.h"

#include <gtest/gtest.h>

namespace {

struct EntryNameCase
{
    const char* stored;
    EntryNameEncoding encoding;
    const char* name; // UTF-8; null when refused
    // Compared only when name is not null.
    bool folder;
};

class EntryNameRule : public ::testing::TestWithParam<EntryNameCase>
{
};

TEST_P(EntryNameRule, DecodesAndChecksAsTheRuleSays)
{
    const EntryNameCase& c = GetParam();
    const CheckedEntryName checked = CheckEntryName(std::string(c.stored), c.encoding);
    if (!c.name) {
        EXPECT_FALSE(checked.refusal.empty()) << c.stored;
        return;
    }
    EXPECT_TRUE(checked.refusal.empty()) << c.stored << ": " << checked.refusal;
    EXPECT_EQ(checked.name, wxString::FromUTF8(c.name)) << c.stored;
    EXPECT_EQ(checked.folder, c.folder) << c.stored;
}

// One byte over the longest accepted component, which kLongest has exactly.
const std::string kLong(256, 'x');
const std::string kLongest(255, 'x');

// Empty and "." components drop out and a trailing slash sets the folder flag: "a/./b/" becomes
// "a/b" with folder true. A ".." is refused even where it would stay inside, as in "a/..". An
// empty name is refused, yet "./" is accepted as a folder whose cleaned name is empty.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryNameRule,
    ::testing::Values(EntryNameCase{"docs/a.txt", EntryNameEncoding::Native, "docs/a.txt", false},
                      EntryNameCase{"docs/", EntryNameEncoding::Native, "docs", true},
                      EntryNameCase{"/abs/x", EntryNameEncoding::Native, "abs/x", false},
                      EntryNameCase{"./a", EntryNameEncoding::Native, "a", false},
                      EntryNameCase{"a//b", EntryNameEncoding::Native, "a/b", false},
                      EntryNameCase{"a/./b/", EntryNameEncoding::Native, "a/b", true},
                      EntryNameCase{"a\\b", EntryNameEncoding::Native, "a\\b", false},
                      EntryNameCase{"DOCS", EntryNameEncoding::Native, "DOCS", false},
                      EntryNameCase{"caf\xc3\xa9", EntryNameEncoding::Native, "caf\xc3\xa9", false},
                      // Code page 437: 0x82 is e acute, 0x9A U umlaut, 0xE1 sharp s.
                      EntryNameCase{"n\x82/\x9a\xe1", EntryNameEncoding::Cp437,
                                    "n\xc3\xa9/\xc3\x9c\xc3\x9f", false},
                      EntryNameCase{"../x", EntryNameEncoding::Native, nullptr, false},
                      EntryNameCase{"a/../../x", EntryNameEncoding::Native, nullptr, false},
                      EntryNameCase{"a/..", EntryNameEncoding::Native, nullptr, false},
                      EntryNameCase{"", EntryNameEncoding::Native, nullptr, false},
                      EntryNameCase{"./", EntryNameEncoding::Native, "", true}));

TEST(EntryNameRule, RefusesAComponentLongerThanAFileName)
{
    EXPECT_TRUE(CheckEntryName("d/" + kLongest, EntryNameEncoding::Native).refusal.empty());
    EXPECT_FALSE(CheckEntryName("d/" + kLong, EntryNameEncoding::Native).refusal.empty());
    // The whole name may be longer: it is kept whole.
    const std::string deep = kLongest + "/" + kLongest + "/" + kLongest;
    // Three components of 255 and two slashes make 767 characters, all of which must come back.
    EXPECT_EQ(CheckEntryName(deep, EntryNameEncoding::Native).name.length(), deep.size());
}

// Bytes that are no UTF-8 are kept as such by the program's file names and map back.
TEST(EntryNameRule, NativeNamesMapBackToTheirBytes)
{
    // The byte E9 opens a three-byte UTF-8 sequence, but a dot follows it, so the name is not
    // valid UTF-8.
    const std::string latin1 = "lat\xe9.txt";
    const CheckedEntryName checked = CheckEntryName(latin1, EntryNameEncoding::Native);
    ASSERT_TRUE(checked.refusal.empty()) << checked.refusal;
    EXPECT_EQ(std::string(checked.name.fn_str()), latin1);
}

struct Utf8Case
{
    const char* bytes;
    bool utf8;
};

class Utf8Check : public ::testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8Check, AcceptsWellFormedUtf8Only)
{
    EXPECT_EQ(IsUtf8(GetParam().bytes), GetParam().utf8) << GetParam().bytes;
}

// The refused rows are a lone E9, a cut-off sequence (C3), overlong forms of the slash (C0 AF and
// E0 80 AF), a surrogate (ED A0 80 is U+D800), a value past U+10FFFF (F4 90 80 80 is U+110000) and
// a lone continuation byte (82).
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Check,
    ::testing::Values(Utf8Case{"plain", true}, Utf8Case{"caf\xc3\xa9", true},
                      Utf8Case{"\xe2\x82\xac", true}, Utf8Case{"\xf0\x9f\x98\x80", true},
                      Utf8Case{"\xe9", false}, Utf8Case{"\xc3", false}, Utf8Case{"\xc0\xaf", false},
                      Utf8Case{"\xe0\x80\xaf", false}, Utf8Case{"\xed\xa0\x80", false},
                      Utf8Case{"\xf4\x90\x80\x80", false}, Utf8Case{"\x82", false}));

} // namespace
