// A folder session's report listing on compared trees: every row carries how its sides
// compare, in the status column's own words, whether or not the panes show that column.
#include "comparewindow/model/FolderReportSession.h"
#include "foldersession/FolderSessionHostFake.h"
#include "folderview/model/FolderColumnList.h"
#include "reports/FolderListingReport.h"
#include "reports/ReportOut.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Compares real trees, writes the session's listing report into memory and parses it back into a
// header and rows. The tests then find columns by title and position and check the status words of
// each row. Count guards those lookups, since a title such as File/Folder occurs once per side.
// The fixture keeps the column lists between listings, so a test can rearrange a side's columns
// and list the same session again.
size_t Count(const FolderReportListing& listing, const std::string& title)
{
    return static_cast<size_t>(std::count(listing.header.begin(), listing.header.end(), title));
}

// Owns the temporary trees and the column lists; dir is declared before roots because the root
// paths are made from it.
class FolderReport : public ::testing::Test
{
protected:
    // The listing of every row, the sides' columns as their lists give them.
    FolderReportListing Listing(FolderSession& session, int mode, int sides)
    {
        FolderReportSession::Info info;
        info.mode = mode;
        for (int side = 1; side <= sides; ++side) {
            info.paths[side - 1] = session.host.paths[side - 1];
            // A list is made on first use and then kept, so column changes made by a test survive
            // into the next call. The mode counts only at creation.
            if (!lists[side - 1])
                lists[side - 1] = std::make_unique<FolderColumnList>(side, mode);
            // The report gets a bare pointer; the fixture remains the owner and outlives it.
            info.columns[side - 1] = lists[side - 1].get();
        }
        const FolderReportSession report(session.modes, info);
        std::string bytes;
        // The sink appends every chunk to bytes, which is declared before the writer that refers
        // to it.
        ReportOut out(true, [&bytes](const char* data, size_t length, std::string*) {
            bytes.append(data, length);
            return true;
        });
        const stFolderListing written = WriteFolderListing(*report.Folder(), 0, out);
        EXPECT_TRUE(written.written);
        // The listing is read back only once its closing line is written and the writer flushed;
        // before that, bytes may lack the end of the table.
        out.Dashes(static_cast<int>(written.header.length())); // as the footer closes it
        out.Flush();
        const FolderReportListing listing = ReadFolderReportListing(bytes);
        EXPECT_TRUE(listing.found) << bytes;
        EXPECT_TRUE(listing.broken.empty()) << bytes;
        return listing;
    }

    TempDir dir;
    std::string roots[3] = {dir.File("a"), dir.File("b"), dir.File("c")};
    std::unique_ptr<FolderColumnList> lists[3];
};

// The exact words for a pair of sides, shared by the two-way and three-way tests.
const char kSameWords[] = "First -File-Identical, Second -File-Identical";
const char kFirstOnly[] = "First -File-Present, Second -File-Absent";
const char kSecondOnly[] = "First -File-Absent, Second -File-Present";

// One comparison is listed twice with different column settings, and the words must be the same
// both times.
TEST_F(FolderReport, EveryRowSaysHowItsSidesCompare)
{
    BuildTree(roots[0], {TreeFile("same.txt", "one\n"), TreeFile("grown.txt", "short\n"),
                         TreeFile("first only.txt", "x\n"), TreeFile("sub/deep/in.c", "a;\n")});
    BuildTree(roots[1], {TreeFile("same.txt", "one\n"), TreeFile("grown.txt", "longer now\n"),
                         TreeFile("second only.txt", "y\n"), TreeFile("sub/deep/in.c", "a;\n")});
    FolderSession session;
    session.Run(roots[0], roots[1]);

    // The panes hide the status column, as they do at first, and then show it first.
    for (const bool shown : {false, true}) {
        // The hidden pass must come first: its listing creates lists[0], which the second pass
        // then changes.
        SCOPED_TRACE(shown ? "shown first" : "hidden");
        if (shown)
            lists[0]->SetHeaderData("7|1|-1|1|1|-1|2|1|-1|3|1|-1|5|1|-1");
        const FolderReportListing table = Listing(session, 1, 2);
        ASSERT_EQ(Count(table, "Status 1-2"), 1u);
        ASSERT_EQ(Count(table, "Status 2-3"), 0u);
        const size_t status = table.Column("Status 1-2");
        // The search starts one past side 1's name column and so finds side 2's.
        const size_t second = table.Column("File/Folder", table.Column("File/Folder") + 1);
        // While hidden, the status is the last of side 1's columns, directly before side 2's name;
        // once shown first it is column 0.
        EXPECT_EQ(status, shown ? 0u : second - 1) << "the status stands with side 1's columns";
        const size_t name = table.Column("File/Folder");
        std::map<std::string, std::string> words;
        for (const std::vector<std::string>& row : table.rows) {
            ASSERT_EQ(row.size(), table.header.size());
            // A row that side 1 lacks reads none in its name column, so second only.txt is filed
            // under side 2's name.
            words[row[name] == "none" ? row[second] : row[name]] = row[status];
        }
        // Rows with equal names would collapse in the map; equal sizes show that every row kept
        // its own entry.
        EXPECT_EQ(words.size(), table.rows.size());
        EXPECT_EQ(words["same.txt"], kSameWords);
        EXPECT_EQ(words["first only.txt"], kFirstOnly);
        EXPECT_EQ(words["second only.txt"], kSecondOnly);
        EXPECT_EQ(words["in.c"], kSameWords);
        EXPECT_NE(words["grown.txt"], kSameWords);
        EXPECT_NE(words["grown.txt"].find("First -"), std::string::npos);
        EXPECT_EQ(words.count("../sub/deep"), 1u) << "folders below the roots read with /";
        // No row may leave its status at none, folder rows included.
        for (const auto& [row, text] : words)
            EXPECT_NE(text, "none") << row;
    }
}

// The middle side takes part in both pairs, so each file is chosen to change one pair, both or
// neither.
TEST_F(FolderReport, AThreeWayRowSaysHowEachPairCompares)
{
    BuildTree(roots[0], {TreeFile("all.txt", "1\n"), TreeFile("third differs.txt", "1\n"),
                         TreeFile("not second.txt", "1\n")});
    BuildTree(roots[1], {TreeFile("all.txt", "1\n"), TreeFile("third differs.txt", "1\n")});
    BuildTree(roots[2], {TreeFile("all.txt", "1\n"), TreeFile("third differs.txt", "333\n"),
                         TreeFile("not second.txt", "1\n")});
    FolderSession session(1);
    // The third side has to be switched on before Run, which compares by these settings.
    session.host.settings.compareMode = 2;
    session.host.settings.loaded[2] = true;
    session.Run(roots[0], roots[1], roots[2]);

    const FolderReportListing table = Listing(session, 2, 3);
    ASSERT_EQ(Count(table, "Status 1-2"), 1u);
    ASSERT_EQ(Count(table, "Status 2-3"), 1u);
    ASSERT_EQ(Count(table, "Status"), 0u);
    const size_t pair12 = table.Column("Status 1-2");
    const size_t pair23 = table.Column("Status 2-3");
    // The three name columns share a title, so each search starts after the one before.
    const size_t name2 = table.Column("File/Folder", table.Column("File/Folder") + 1);
    const size_t name3 = table.Column("File/Folder", name2 + 1);
    // Each pair's status stands between the names of the two sides it compares.
    ASSERT_LT(pair12, name2);
    ASSERT_LT(name2, pair23);
    ASSERT_LT(pair23, name3);
    std::map<std::string, std::pair<std::string, std::string>> words;
    // Side 3 holds all three files, so its name column can key every row.
    for (const std::vector<std::string>& row : table.rows)
        words[row[name3]] = {row[pair12], row[pair23]};
    EXPECT_EQ(words["all.txt"].first, kSameWords);
    EXPECT_EQ(words["all.txt"].second, "Second -File-Identical, Third - File-Identical");
    EXPECT_EQ(words["third differs.txt"].first, kSameWords);
    // Only the third file's content differs, so the first pair still reads identical and the
    // second must not.
    EXPECT_NE(words["third differs.txt"].second, words["all.txt"].second);
    EXPECT_NE(words["third differs.txt"].second.find("Third - "), std::string::npos);
    // A file missing in the middle is reported absent by both pairs, although sides 1 and 3 agree.
    EXPECT_NE(words["not second.txt"].first.find("Second -File-Absent"), std::string::npos);
    EXPECT_NE(words["not second.txt"].second.find("Second -File-Absent"), std::string::npos);
}

} // namespace
