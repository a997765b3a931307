// The delete command's rows as a delete job lists them, on compared real trees: each
// kind of selected row gives its entries on the sides that hold the item (a folder's
// contents before the folder), the rows of the compared folders give nothing, and a
// comparison of three folders is refused. Run as an ordinary user, a read-only folder
// makes its item fail by name while the others go.
#include "comparewindow/model/RecordingFolderRunHost.h"
#include "comparewindow/model/SyncFolderJobs.h"
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

directory_result_file_data* Child(directory_result_file_data* folder, const wxString& name)
{
    for (directory_result_file_data* list : {folder->files, folder->folders})
        for (directory_result_file_data* row = list; row; row = row->next)
            if (name == row->name)
                return row;
    return nullptr;
}

class DeleteJobs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildTree(a, {TreeFile("both", "1"), TreeFile("-rf", "l"), TreeFile("sub/x", "x"),
                      TreeFile("sub/l", "l"), TreeFile("lonly/f", "f")});
        BuildTree(b, {TreeFile("both", "2"), TreeFile("right\nonly", "r"), TreeFile("sub/x", "x"),
                      TreeFile("sub/r", "r")});
        s.Run(a, b);
    }
    directory_result_file_data* Top() { return s.modes.Engine().GetRootItem(); }
    // The row at a "/" separated path below the top row.
    directory_result_file_data* Row(const std::string& path)
    {
        directory_result_file_data* row = Top();
        size_t from = 0;
        while (row && from <= path.size()) {
            const size_t slash = std::min(path.find('/', from), path.size());
            row = Child(row, wxString::FromUTF8(path.substr(from, slash - from)));
            from = slash + 1;
        }
        return row;
    }
    SyncFolderJobs Jobs()
    {
        return SyncFolderJobs(
            [this]() -> std::recursive_mutex& { return s.modes.Engine().TreeLock(); },
            [] { return false; });
    }
    // The job of the selected rows: one line per entry, its path and the sides holding it.
    std::string Listed(const std::vector<directory_result_file_data*>& selected,
                       std::unique_ptr<FolderJob>* kept = nullptr)
    {
        s.host.selected = selected;
        std::vector<directory_result_file_data*> rows;
        wxString why;
        EXPECT_TRUE(s.modes.OnDeleteFOF(rows, why)) << why;
        if (rows.empty())
            return "";
        const wxString roots[2] = {PathText(a), PathText(b)};
        SyncFolderJobs jobs = Jobs();
        std::unique_ptr<FolderJob> job = jobs.MakeDeleteJob(
            rows.data(), rows.size(), 1, roots,
            [](const wxString*, const int*, int& choice, bool) {
                choice = 3;
                return 2; // Yes to All, every side
            },
            why);
        if (!job)
            return "refused: " + why.utf8_string();
        std::string listed;
        for (const DeleteData& entry : dynamic_cast<SyncFolderJob&>(*job).Job().DeleteList())
            listed += (entry.rel_folder.empty() ? "" : entry.rel_folder + "/") + entry.item + " " +
                      (entry.present[0] ? "L" : "") + (entry.present[1] ? "R" : "") + "\n";
        if (kept)
            *kept = std::move(job);
        return listed;
    }

    static std::string Tree(const std::string& root)
    {
        return ProgramOutput(
            {"sh", "-c", "cd \"$0\" && find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort", root});
    }

    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderSession s;
};

TEST_F(DeleteJobs, EachKindOfRowListsItsItemOnTheSidesThatHoldIt)
{
    const struct
    {
        const char* what;
        std::vector<std::string> rows;
        std::string listed;
    } cases[] = {
        {"a file on both sides", {"both"}, "both LR\n"},
        {"a file on the left only", {"-rf"}, "-rf L\n"},
        {"a file on the right only", {"right\nonly"}, "right\nonly R\n"},
        {"a folder on both sides, its contents first",
         {"sub"},
         "sub/l L\nsub/r R\nsub/x LR\nsub LR\n"},
        {"a folder on one side", {"lonly"}, "lonly/f L\nlonly L\n"},
        {"a row inside a selected folder goes with it",
         {"sub/x", "sub"},
         "sub/l L\nsub/r R\nsub/x LR\nsub LR\n"},
        {"two rows in selection order", {"-rf", "both"}, "-rf L\nboth LR\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<directory_result_file_data*> rows;
        for (const std::string& path : c.rows) {
            rows.push_back(Row(path));
            ASSERT_NE(rows.back(), nullptr) << path;
        }
        EXPECT_EQ(Listed(rows), c.listed);
    }
}

TEST_F(DeleteJobs, TheRowsOfTheComparedFoldersListNothing)
{
    std::vector<directory_result_file_data*> roots;
    for (directory_result_file_data* row = Top(); row; row = row->folders) {
        roots.push_back(row);
        if (!(row->row_flags & ZD_ROW_ROOT) && row != Top())
            break;
    }
    roots.pop_back(); // the first folder below them is an ordinary row
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(Listed(roots), "");
    roots.push_back(Row("both"));
    EXPECT_EQ(Listed(roots), "both LR\n");
}

TEST_F(DeleteJobs, AComparisonOfThreeFoldersIsRefused)
{
    const std::string c = dir.File("c");
    BuildTree(c, {TreeFile("both", "3")});
    FolderSession three(1);
    three.Run(a, b, c);
    three.host.selected = {Child(three.modes.Engine().GetRootItem(), "both")};
    ASSERT_NE(three.host.selected[0], nullptr);
    std::vector<directory_result_file_data*> rows;
    wxString why;
    EXPECT_FALSE(three.modes.OnDeleteFOF(rows, why));
    EXPECT_TRUE(rows.empty());
    EXPECT_NE(why.Find("three folders"), wxNOT_FOUND) << why;
}

TEST_F(DeleteJobs, AnItemInAReadOnlyFolderFailsByNameAndTheOthersGo)
{
    const bool passed = RunUnprivileged(
        [&]() {
            std::unique_ptr<FolderJob> job;
            Listed({Row("sub"), Row("-rf")}, &job);
            if (!job)
                return false;
            ::chmod((b + "/sub").c_str(), 0555);
            RecordingHost host;
            DeleteFolders(std::move(job), host);
            ::chmod((b + "/sub").c_str(), 0755);
            EXPECT_EQ(Tree(a), "both\nlonly\nlonly/f\n");
            EXPECT_EQ(Tree(b), "both\nonly\nright\nsub\nsub/r\nsub/x\n");
            EXPECT_EQ(host.failures.size(), 1u);
            for (const std::string& failed : host.failures) {
                EXPECT_NE(failed.find("finished with 2 errors"), std::string::npos) << failed;
                for (const std::string path : {b + "/sub/r", b + "/sub/x"})
                    EXPECT_NE(failed.find(path + ": "), std::string::npos) << failed;
            }
            return !::testing::Test::HasFailure();
        },
        dir.Path());
    EXPECT_TRUE(passed);
}

} // namespace
