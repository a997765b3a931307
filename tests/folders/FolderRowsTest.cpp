// Which rows are shown and how they are numbered: the hide mask's presets and single
// bits, numbering in display order, and swapping sides.
#include "folders/CDirResultNewList.h"
#include "folders/DirStatusDecoder.h"
#include "folders/FolderEngineFixture.h"
#include "folders/FolderOracleCheck.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

namespace {

// The two trees hold equal files, files that exist on one side only, and differing files with
// equal times (sametime) and unequal times (newer). Folder d mixes equal and different files, only
// exists on the left, and eq is equal throughout. Each test starts the run itself, so it can set
// the hide mask first.
class FolderRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildTree(a, {TreeFile("same", "1"), TreeFile("newer", "1", kTreeTime + 9),
                      TreeFile("sametime", "abc"), TreeFile("left", "l"), TreeFile("d/same", "s"),
                      TreeFile("d/diff", "x"), TreeFile("only/x", "o"), TreeFile("eq/a", "a")});
        BuildTree(b, {TreeFile("same", "1"), TreeFile("newer", "2"), TreeFile("sametime", "abd"),
                      TreeFile("right", "r"), TreeFile("d/same", "s"), TreeFile("d/diff", "y"),
                      TreeFile("eq/a", "a")});
    }
    // The rows numbered by the last renumbering, in display order.
    std::vector<std::string> Shown()
    {
        // Rows carry no full path here, so their addresses are first mapped back to the paths of
        // Rows(). The walk begins behind the root item, which is therefore not in the result; a
        // linked row that Rows() does not know makes at() throw.
        std::vector<std::string> shown;
        std::map<const directory_result_file_data*, std::string> names;
        for (const auto& [path, view] : f.Rows())
            names[view.row] = path;
        const directory_result_file_data* root = f.engine->GetRootItem();
        for (const directory_result_file_data* row = root->shown_next; row; row = row->shown_next)
            shown.push_back(names.at(row));
        return shown;
    }

    TempDir dir;
    // The initialisers of a and b use dir, so dir has to be declared before them.
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderEngineFixture f;
};

// With n rows behind the root item the numbers run from 1 to n and ReNumberItems returns n + 1. No
// path may occur twice, and none of the rows may be missing. The folder d would sort before the
// file left, so left in front shows that files come first.
TEST_F(FolderRows, NumberingLinksEveryShownRowOnceInDisplayOrder)
{
    f.Run(a, b);
    const uint32_t count = f.engine->ReNumberItems();
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(shown.size() + 1, count);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size());
    EXPECT_EQ(shown.size(), f.Rows().size());
    int32_t last = 0;
    for (const directory_result_file_data* row = f.engine->GetRootItem()->shown_next; row;
         row = row->shown_next) {
        EXPECT_EQ(row->list_index, last + 1);
        EXPECT_EQ(row->shown_prev->shown_next, row);
        last = row->list_index;
    }
    // Files come before the sub-folders of their folder, each list in name order.
    EXPECT_EQ(shown.front(), "left");
}

// A pass over every row (a report) gets the texts a view keeps, without keeping them:
// rows of the root paths, absent sides and dates of 1970 included.
TEST_F(FolderRows, TextsMadeForOnePassAreTheKeptTextsAndStayOffTheRows)
{
    // A time of 3600 is one hour into 1970 by UTC. The file big exists on the left only, which
    // gives a row with an absent side.
    BuildTree(a, {TreeFile("epoch", "1234567", 3600), TreeFile("big", std::string(12345, 'b'))});
    BuildTree(b, {TreeFile("epoch", "1234567", 3600)});
    f.Run(a, b);
    f.engine->ReNumberItems();
    std::vector<directory_result_file_data*> rows;
    for (directory_result_file_data* row = f.engine->GetRootItem(); row; row = row->shown_next)
        rows.push_back(row);
    // The chain from the root item must hold more than Rows() returns, or the rows of the root
    // paths would not be covered.
    ASSERT_GT(rows.size(), f.Rows().size());
    std::vector<wxString> once;
    // This pass has to come before the one with TimeText and SizeText: those keep their texts on
    // the rows, and the null checks would then say nothing about the Once calls. The third side is
    // asked too, though only two were compared.
    for (directory_result_file_data* row : rows) {
        for (int s = 0; s < 3; ++s) {
            once.push_back(f.engine->TimeTextOnce(row, s));
            once.push_back(f.engine->SizeTextOnce(row, s));
            EXPECT_EQ(row->time_text[s], nullptr);
            EXPECT_EQ(row->size_text[s], nullptr);
        }
    }
    size_t next = 0;
    std::set<wxString> seen;
    // Rows, sides and the order of time before size must match the first pass, since next only
    // counts upwards through once. A null text here corresponds to an empty string there.
    for (directory_result_file_data* row : rows) {
        for (int s = 0; s < 3; ++s) {
            const wchar_t* time = f.engine->TimeText(row, s);
            const wchar_t* size = f.engine->SizeText(row, s);
            EXPECT_EQ(once[next++], time ? wxString(time) : wxString()) << row->name << s;
            EXPECT_EQ(once[next++], size ? wxString(size) : wxString()) << row->name << s;
            // The index has already moved on, so next - 1 is the size text just compared.
            seen.insert(once[next - 1]);
        }
    }
    // The grouped size, the empty texts and the rest were all among them.
    EXPECT_TRUE(seen.count("12,345") || seen.count("12.345") || seen.count("12345"));
    EXPECT_TRUE(seen.count(""));
}

// Another format of the user's reaches every date, kept on rows of every depth or made
// for one pass, once the engine forgets the texts it made.
TEST_F(FolderRows, DatesAreMadeAgainInANewFormat)
{
    f.Run(a, b);
    // The views point at the engine's own rows, so texts forgotten or made later are seen through
    // this one map.
    const std::map<std::string, RowView> rows = f.Rows();
    // The expected text comes from the date program for the same time stamp; pop_back removes the
    // newline at the end of its output.
    const auto date = [](const char* format) {
        std::string text = ProgramOutput({"date", "-d", "@" + std::to_string(kTreeTime), format});
        text.pop_back();
        return wxString(text);
    };
    // One row at the top and one inside a folder get their texts now, so that there is something
    // to forget at both depths.
    for (const char* name : {"same", "d/same"})
        ASSERT_EQ(wxString(f.engine->TimeText(
                      const_cast<directory_result_file_data*>(rows.at(name).row), 0)),
                  date("+%Y-%m-%d %H:%M:%S"));
    f.host.dateFormat = "dd.MM.yyyy HH:mm";
    f.engine->ForgetDateTexts();
    for (const char* name : {"same", "d/same"}) {
        EXPECT_EQ(rows.at(name).row->time_text[0], nullptr) << name;
        EXPECT_EQ(wxString(f.engine->TimeText(
                      const_cast<directory_result_file_data*>(rows.at(name).row), 0)),
                  date("+%d.%m.%Y %H:%M"));
        // The right side is asked for the first time here, and it must not get a text in the old
        // format either.
        EXPECT_EQ(f.engine->TimeTextOnce(rows.at(name).row, 1), date("+%d.%m.%Y %H:%M"));
    }
}

// The dates a report makes are GNU date's, on both sides of a change to summer time,
// for rows that share a time and rows whose times the report keeps in one place.
TEST_F(FolderRows, DatesMadeForOnePassFollowTheZoneAcrossASummerTimeChange)
{
    // A POSIX zone states what must be added to reach UTC, so CET-1 is one hour ahead of it.
    // Summer time runs from the last Sunday of March to the last Sunday of October.
    const char* zone = "CET-1CEST,M3.5.0,M10.5.0/3"; // no zone files needed
    const char* saved = std::getenv("TZ");
    // The text is copied because setenv may invalidate what getenv returned. Later the pointer is
    // only tested for null, which tells an unset zone from an empty one.
    const std::string savedZone = saved ? saved : "";
    ::setenv("TZ", zone, 1);
    ::tzset();
    const int64_t lastWinter = 1711846799; // 2024-03-31 01:59:59 CET
    // The first time is asked for again after a time 1024 seconds later, which is 03:17:03 CEST,
    // and once more after the first second of summer time, 03:00:00 CEST. A text or an offset
    // carried over from the row before would show.
    const struct
    {
        std::string name;
        int64_t time;
    } files[] = {{"a-winter", lastWinter},
                 {"b-same-place", lastWinter + 1024},
                 {"c-winter-again", lastWinter},
                 {"d-summer", lastWinter + 1},
                 {"e-same-time", lastWinter}};
    std::vector<TreeEntry> tree;
    for (const auto& file : files)
        tree.push_back(TreeFile(file.name, "x", file.time));
    BuildTree(a, tree);
    BuildTree(b, {});
    f.Run(a, b);
    const std::map<std::string, RowView> rows = f.Rows();
    for (const auto& file : files) {
        // The zone is handed to the date process as well, and its output keeps the final newline,
        // which is why one is added to the engine's text below.
        const std::string expected =
            ProgramOutput({"env", std::string("TZ=") + zone, "LC_ALL=C", "date", "-d",
                           "@" + std::to_string(file.time), "+%Y-%m-%d %H:%M:%S"});
        ASSERT_EQ(rows.count(file.name), 1u) << file.name;
        EXPECT_EQ(f.engine->TimeTextOnce(rows.at(file.name).row, 0) + "\n", expected) << file.name;
    }
    // The zone belongs to the whole process and would otherwise reach the tests that run after
    // this one.
    if (saved)
        ::setenv("TZ", savedZone.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST_F(FolderRows, ShowMatchingShowsNoRowTheOracleCallsDifferent)
{
    // The mask has to be set before the renumbering, which builds the chain that Shown reads.
    f.host.hide = 342;
    f.Run(a, b);
    f.engine->ReNumberItems();
    const auto oracle = DiffRq(a, b);
    const std::vector<std::string> shown = Shown();
    EXPECT_FALSE(shown.empty());
    for (const std::string& path : shown) {
        const RowView view = f.Rows().at(path);
        // Folder rows are not judged: d/ stands for an equal and a different file at once.
        if (view.folder)
            continue;
        EXPECT_EQ(OracleFor(oracle, path), nullptr) << path << " differs and is shown";
    }
    // Hiding too much must fail as well, so the equal file has to appear exactly once.
    EXPECT_TRUE(std::count(shown.begin(), shown.end(), "same") == 1);
}

TEST_F(FolderRows, ShowDifferencesHidesIdenticalRowsOnly)
{
    f.host.hide = 33;
    f.Run(a, b);
    f.engine->ReNumberItems();
    const auto oracle = DiffRq(a, b);
    const std::vector<std::string> shown = Shown();
    for (const auto& [path, view] : f.Rows()) {
        if (view.folder)
            continue;
        // The check works both ways: a file is shown exactly when the oracle has a verdict for it.
        // diff names only the folder for only/x, and OracleFor finds that by cutting the path back
        // to only.
        const bool differs = OracleFor(oracle, path) != nullptr;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), path) == 1, differs) << path;
    }
}

// One mask, one row and the answer expected from the filter. The codes go into disp_status side by
// side; in the table the third is 3 for files and 4 for folders.
struct MaskCase
{
    int mask;
    bool folder;
    uint8_t codes[3];
    bool hidden;
};

// Uses the engine of FolderRows but puts a handmade row to the filter, so code combinations can be
// tried without trees that produce them.
class HideBits : public FolderRows, public ::testing::WithParamInterface<MaskCase>
{
};

TEST_P(HideBits, FollowTheMaskTable)
{
    const MaskCase& c = GetParam();
    f.host.hide = c.mask;
    f.Run(dir.File("empty1"), dir.File("empty2"));
    directory_result_file_data row{};
    std::copy(c.codes, c.codes + 3, row.disp_status);
    // This flag makes the row a folder for the filter; InitDirFileData sets it on folder rows too.
    row.view_flags = c.folder ? ZD_VIEW_OWNS_PATHS : 0;
    EXPECT_EQ(f.engine->List().FilterDisplayFoldersAndFiles(&row), c.hidden)
        << c.mask << " " << int(c.codes[0]) << "," << int(c.codes[1]) << "," << int(c.codes[2]);
}

// As bits, 342 is 0x156: it contains 0x04 and 0x10 but not 0x08. So a file with codes 20,20 is
// hidden by 342 as by 0x04 alone, while one with codes 1,1 is hidden by 0x08 and stays visible
// under 342.
INSTANTIATE_TEST_SUITE_P(
    Table, HideBits,
    ::testing::Values(
        MaskCase{33, false, {1, 1, 3}, true}, MaskCase{33, true, {2, 2, 4}, true},
        MaskCase{33, false, {5, 6, 3}, false}, MaskCase{33, false, {16, 3, 3}, false},
        MaskCase{33, true, {12, 12, 4}, false}, MaskCase{342, false, {1, 1, 3}, false},
        MaskCase{342, false, {5, 6, 3}, true}, MaskCase{342, false, {11, 11, 3}, true},
        MaskCase{342, false, {20, 20, 3}, true}, MaskCase{342, false, {17, 14, 3}, true},
        MaskCase{342, false, {16, 3, 3}, true}, MaskCase{342, true, {12, 12, 4}, true},
        MaskCase{0x04, false, {20, 20, 3}, true}, MaskCase{0x04, false, {11, 11, 3}, false},
        MaskCase{0x08, false, {1, 1, 3}, true}, MaskCase{0x08, false, {3, 16, 3}, false},
        MaskCase{0x10, false, {3, 16, 3}, true}, MaskCase{0, false, {5, 6, 3}, false}));

TEST_F(FolderRows, SwappingSidesGivesTheVerdictsOfTheOtherOrderAndTwiceTheFirstTree)
{
    f.Run(a, b);
    std::map<std::string, uint64_t> before;
    // The status is copied as a number, because the flip changes it and the second flip is
    // compared with this value.
    for (const auto& [path, view] : f.Rows())
        before[path] = view.row->status;
    FolderEngineFixture swapped;
    swapped.Run(b, a);
    f.engine->FlipFrames(1, 2);
    const auto flipped = f.Rows();
    // Marks are no result of the comparison, so they are left out when two engines are compared.
    // After the second flip the whole status is compared, marks included.
    const uint64_t verdicts = ~(ZdStatusBit(ZD_ST_MARKED) | kZdMarkAndAbove);
    for (const auto& [path, view] : swapped.Rows())
        EXPECT_EQ(flipped.at(path).row->status & verdicts, view.row->status & verdicts) << path;
    f.engine->FlipFrames(1, 2);
    for (const auto& [path, view] : f.Rows())
        EXPECT_EQ(view.row->status, before.at(path)) << path;
}

} // namespace
