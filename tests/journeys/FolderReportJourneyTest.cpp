// File > Save Result in the window of a folder comparison, the path typed into the real
// save dialog: the report on disk holds one line a row, however the names break lines,
// each row with how its sides compare, a row for every path find lists.
#include "journeys/MenuWords.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The trees carry names that could break a line-based report: a newline, a tab, a backslash and
// the byte FF. The saved file is then checked for its shape, its number of rows and the status of
// each row.
TEST(FolderReportJourney, SaveResultWritesOneLineARowWithItsStatus)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    // The two "tab\tname" files hold 4 and 6 bytes: the run below doesn't ask for a comparison by
    // content, so their sizes have to differ.
    BuildTree(left, {TreeFile("new\nline.txt", "same\n"), TreeFile("tab\tname", "one\n"),
                     TreeFile("back\\slash/in.txt", "i\n"), TreeFile("first only", "f\n"),
                     TreeFile("sub/deep/x.c", "int a;\n")});
    BuildTree(right, {TreeFile("new\nline.txt", "same\n"), TreeFile("tab\tname", "other\n"),
                      TreeFile("back\\slash/in.txt", "i\n"), TreeFile("bad\xFF", "b\n"),
                      TreeFile("sub/deep/x.c", "int a;\n")});
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    std::string counted;
    // The counts in the status bar come first, so that the menu saves a finished comparison.
    ASSERT_TRUE(WaitForStatusWords(desktop, "Number of lines", counted)) << counted;

    ASSERT_TRUE(OpenMenuByTitle(desktop, "File")) << "no File menu";
    ASSERT_TRUE(ClickMenuItem(desktop, "Save Result")) << "no Save Result";
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
    ASSERT_TRUE(desktop.WaitForDialog("Save As")) << desktop.ActiveTitle();
    EXPECT_EQ(desktop.ActiveTitle(), "Save As");
    const std::string report = desktop.Home() + "/result.txt";
    // Selects what the name field already holds, so the typed path replaces it.
    desktop.Keys({"ctrl+a"});
    desktop.Type(report);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the save dialog stays open";
    // The dialog can close before the report is on disk, so the file is read again until its
    // listing can be found.
    DesktopProgram::WaitFor(
        [&] { return ReadFolderReportListing(TempDir::ReadFile(report)).found; },
        std::chrono::seconds(20));

    const std::string text = TempDir::ReadFile(report);
    const FolderReportListing listing = ReadFolderReportListing(text);
    ASSERT_TRUE(listing.found) << text;
    EXPECT_TRUE(listing.broken.empty()) << "a broken row: " << listing.broken.front();
    const size_t name1 = listing.Column("File/Folder");
    // Both sides' name columns have the same title; the search for the second starts just past the
    // first.
    const size_t name2 = listing.Column("File/Folder", name1 + 1);
    const size_t status = listing.Column("Status 1-2");
    ASSERT_LT(name2, listing.header.size()) << text;
    ASSERT_LT(status, listing.header.size()) << text;
    std::map<std::string, std::string> statusOf;
    for (const std::vector<std::string>& cells : listing.rows) {
        ASSERT_EQ(cells.size(), listing.header.size());
        // A row the left side lacks has "none" there and goes by its right name, as the FF file
        // does.
        statusOf[cells[name1] == "none" ? cells[name2] : cells[name1]] = cells[status];
    }
    std::set<std::string> paths = PathsFindLists(left);
    const std::set<std::string> rightPaths = PathsFindLists(right);
    paths.insert(rightPaths.begin(), rightPaths.end());
    // A path on both sides shares one row: 9 distinct paths and the root row make 10.
    EXPECT_EQ(listing.rows.size(), 1 + paths.size()) << text;

    // Names are expected escaped, a newline as backslash and n, a backslash doubled. Folders show
    // "../" and their path, files their bare name.
    const std::map<std::string, std::string> expected = {
        {"new\\nline.txt", "First -File-Identical, Second -File-Identical"},
        {"tab\\tname", "First -Same Time, Content Diff, Second -Same Time, Content Diff"},
        {"../back\\\\slash", "First -Dir-Identical, Second -Dir-Identical"},
        {"in.txt", "First -File-Identical, Second -File-Identical"},
        {"first only", "First -File-Present, Second -File-Absent"},
        {"bad\\xFF", "First -File-Absent, Second -File-Present"},
        {"../sub", "First -Dir-Identical, Second -Dir-Identical"},
        {"../sub/deep", "First -Dir-Identical, Second -Dir-Identical"},
        {"x.c", "First -File-Identical, Second -File-Identical"},
    };
    // A row that is not in the report reads as an empty status here and fails the comparison.
    for (const auto& [shown, words] : expected)
        EXPECT_EQ(statusOf[shown], words) << shown << "\n" << text;
}

} // namespace
