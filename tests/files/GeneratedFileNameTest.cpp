/*
 * Checks which name CreateFileName proposes when the wanted one is taken. A table covers the
 * numbering: each row fills a fresh folder, asks for a path and compares the full path that comes
 * back. Separate tests cover the names to avoid and the kinds of entry that make a name count as
 * taken.
 */
#include "files/GeneratedFileName.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The names in existing, path and expected are relative to the case's temporary folder.
struct NameCase
{
    const char* label;
    std::vector<const char*> existing;
    const char* path;
    unsigned short flags;
    const char* expected;
};

class CreateFileNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(CreateFileNameTest, PicksTheFirstFreeCandidate)
{
    TempDir dir;
    for (const char* name : GetParam().existing)
        TempDir::WriteFile(dir.File(name), "x");
    const wxString path = dir.File(GetParam().path);
    EXPECT_EQ(CreateFileName(path, GetParam().flags, nullptr, nullptr, false),
              dir.File(GetParam().expected));
}

// Digits at the end of the stem are counted up: report7 gives report8, and 2024 gives 2026 when
// 2025 is taken too. Leading zeros are dropped, so a007 gives a8. With ZD_FILENAME_TRY_BARE_NAME
// the stem without its number is tried first, so report7 gives report. A number too large for a
// signed 64-bit integer is not counted up but gets a 1 appended.
const NameCase kNameCases[] = {
    {"Missing", {}, "report.txt", 0, "report.txt"},
    {"First", {"report.txt"}, "report.txt", 0, "report1.txt"},
    {"Second", {"report.txt", "report1.txt"}, "report.txt", 0, "report2.txt"},
    {"Numbered", {"report7.txt"}, "report7.txt", 0, "report8.txt"},
    {"BareFirst", {"report7.txt"}, "report7.txt", ZD_FILENAME_TRY_BARE_NAME, "report.txt"},
    {"BareTaken", {"report.txt"}, "report.txt", ZD_FILENAME_TRY_BARE_NAME, "report1.txt"},
    {"OnlyDigits", {"2024.log", "2025.log"}, "2024.log", 0, "2026.log"},
    {"LeadingZeros", {"a007.txt"}, "a007.txt", 0, "a8.txt"},
    {"NoExtension", {"notes"}, "notes", 0, "notes1"},
    {"LastDotOnly", {"a.tar.gz"}, "a.tar.gz", 0, "a.tar1.gz"},
    {"PdfStays", {"x.pdf"}, "x.pdf", ZD_FILENAME_TRY_BARE_NAME, "x1.pdf"},
    {"HugeNumber",
     {"n99999999999999999999.txt"},
     "n99999999999999999999.txt",
     0,
     "n999999999999999999991.txt"},
};

// The label becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CreateFileNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CreateFileNameAvoidTest, SkipsTheNamesOfTheOtherSides)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("out.txt"), "x");
    const wxString path = dir.File("out.txt");
    const wxString avoid1 = dir.File("out1.txt");
    const wxString avoid2 = dir.File("out2.txt");
    // out1 and out2 are not on the disk; they are passed over only because the last argument is
    // true. With false, as in the third call, out1 is returned.
    EXPECT_EQ(CreateFileName(path, 0, &avoid1, &avoid2, true), dir.File("out3.txt"));
    EXPECT_EQ(CreateFileName(path, 0, nullptr, &avoid2, true), dir.File("out1.txt"));
    EXPECT_EQ(CreateFileName(path, 0, &avoid1, &avoid2, false), dir.File("out1.txt"));
    // A free path comes back even when it is a name to avoid.
    const wxString free = dir.File("free.txt");
    EXPECT_EQ(CreateFileName(free, 0, &free, nullptr, true), free);
}

// A folder or a dangling link at a candidate makes the name unusable for a new
// file, so it counts as taken.
TEST(CreateFileNameAvoidTest, AnyEntryTakesAName)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("r.txt"), "x");
    ::mkdir(dir.File("r1.txt").c_str(), 0700);
    // A check that followed this link would find nothing and take r2.txt for free.
    ASSERT_EQ(::symlink(dir.File("nowhere").c_str(), dir.File("r2.txt").c_str()), 0);
    EXPECT_EQ(CreateFileName(dir.File("r.txt"), 0, nullptr, nullptr, false), dir.File("r3.txt"));
    ::mkdir(dir.File("f.txt").c_str(), 0700);
    EXPECT_EQ(CreateFileName(dir.File("f.txt"), 0, nullptr, nullptr, false), dir.File("f1.txt"));
}

} // namespace
