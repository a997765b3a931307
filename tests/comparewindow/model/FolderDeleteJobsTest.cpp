// The delete command's rows as a delete job lists them, on compared real trees: each
// kind of selected row gives its entry on the sides that hold the item (a folder whole),
// the rows of the compared folders give nothing, in a comparison of two folders and of
// three. A run removes the items from the disk on the sides the prompt chose for each
// item, a folder with everything in it and a link as the link, never into the desktop
// trash (the sandbox's); run as an ordinary user, a read-only folder makes its item fail
// by name while the others go.
#include "Config/NativePath.h"
#include "FolderSynchronization/RemoteFilesSyncSide.h"
#include "FolderSynchronization/ServedFolderFiles.h"
#include "comparewindow/model/RecordingFolderRunHost.h"
#include "comparewindow/model/SyncFolderJobs.h"
#include "folders/ChildRow.h"
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/DesktopTrash.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every test starts with a and b compared in s; the third tree and its session are filled by
// RunThree where a test needs them. Job takes selected rows through the session's delete command
// and then the job factory, so a test covers the way from a selection to the disk.
class DeleteJobs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The names are chosen to go wrong if mishandled: "-rf" looks like an option, and
        // "right\nonly" holds a line break. Each side's sub has the shared x and one file of its
        // own, so a folder deleted whole must lose both kinds.
        BuildTree(a, {TreeFile("both", "1"), TreeFile("-rf", "l"), TreeFile("sub/x", "x"),
                      TreeFile("sub/l", "l"), TreeFile("lonly/f", "f")});
        BuildTree(b, {TreeFile("both", "2"), TreeFile("right\nonly", "r"), TreeFile("sub/x", "x"),
                      TreeFile("sub/r", "r")});
        s.Run(a, b);
    }
    directory_result_file_data* Top(FolderSession& session)
    {
        return session.modes.Engine().GetRootItem();
    }
    directory_result_file_data* Top() { return Top(s); }
    // The row at a "/" separated path below the top row.
    directory_result_file_data* Row(const std::string& path) { return Row(s, path); }
    // Goes down one path part at a time and gives null as soon as a part has no row. For "sub/x"
    // the first slash is at 3, so the child "sub" is taken and from becomes 4; then "x" is taken,
    // from becomes 6, past the size of 5, and the loop ends.
    directory_result_file_data* Row(FolderSession& session, const std::string& path)
    {
        directory_result_file_data* row = Top(session);
        size_t from = 0;
        while (row && from <= path.size()) {
            // When no slash is left, find gives npos; the clamp to the path's size makes the rest
            // the last part.
            const size_t slash = std::min(path.find('/', from), path.size());
            row = ChildRow(row, wxString::FromUTF8(path.substr(from, slash - from)));
            from = slash + 1;
        }
        return row;
    }
    // The lock callback holds a reference to session, so the session has to outlive whatever calls
    // it. The maker of remote sides is handed over here, so a test sets remoteSides before it
    // calls Job.
    SyncFolderJobs Jobs(FolderSession& session)
    {
        SyncFolderJobs jobs(
            [&session]() -> std::recursive_mutex& { return session.modes.Engine().TreeLock(); },
            [] { return false; });
        jobs.SetRemoteSides(remoteSides);
        return jobs;
    }
    // The delete job of the selected rows of session over roots (two or three), each
    // item asked through prompt; null with why said when none is made (empty when no row
    // was taken).
    std::unique_ptr<FolderJob> Job(FolderSession& session, const std::vector<std::string>& roots,
                                   const std::vector<directory_result_file_data*>& selected,
                                   SyncFolderJob::DeletePrompt prompt, std::string& why)
    {
        // The delete command takes no selection as an argument; it is put into the session's host
        // before the call.
        session.host.selected = selected;
        std::vector<directory_result_file_data*> rows;
        wxString said;
        EXPECT_TRUE(session.modes.OnDeleteFOF(rows, said)) << said;
        // Leaves why as the caller passed it, which tells "no row was taken" from a refusal, whose
        // text starts with "refused: ".
        if (rows.empty())
            return nullptr;
        // With two roots the third path stays empty; the number of roots also picks which of the
        // two job makers is called.
        const wxString paths[3] = {PathText(roots[0]), PathText(roots[1]),
                                   roots.size() > 2 ? PathText(roots[2]) : wxString()};
        SyncFolderJobs jobs = Jobs(session);
        std::unique_ptr<FolderJob> job =
            roots.size() > 2
                ? jobs.MakeThreeWayDeleteJob(rows.data(), rows.size(), paths, std::move(prompt),
                                             said)
                : jobs.MakeDeleteJob(rows.data(), rows.size(), 1, paths, std::move(prompt), said);
        // Set even when a job was made, so why means something only when the returned job is null.
        why = "refused: " + said.utf8_string();
        return job;
    }
    // Choice 3 takes every side that holds the item, and the return value 2 is Yes to All, so the
    // items after the first are not asked about.
    static int YesToAllEverywhere(const wxString*, const int*, int& choice, bool)
    {
        choice = 3;
        return 2;
    }
    // The job of the selected rows: one line per entry, its path and the sides holding it
    // (L, R of two; 1, 2, 3 of three).
    std::string Listed(FolderSession& session, const std::vector<std::string>& roots,
                       const std::vector<directory_result_file_data*>& selected,
                       std::unique_ptr<FolderJob>* kept = nullptr)
    {
        std::string why;
        std::unique_ptr<FolderJob> job = Job(session, roots, selected, YesToAllEverywhere, why);
        if (!job)
            return why;
        // The cast is to a reference, so a job of another type throws instead of giving a null to
        // dereference.
        const CDirMergeD3M& filled = dynamic_cast<SyncFolderJob&>(*job).Job();
        // The first index is the number of sides less two, the second the side. An item on the
        // first and third of three sides would read "13", one on both of two "LR".
        const char* const marks[2][3] = {{"L", "R", ""}, {"1", "2", "3"}};
        std::string listed;
        for (const DeleteData& entry : filled.DeleteList()) {
            // An item at the top has an empty rel_folder and gets no slash before its name: "both
            // LR" beside "sub/x LR".
            listed += (entry.rel_folder.empty() ? "" : entry.rel_folder + "/") + entry.item + " ";
            for (int side = 0; side < filled.SideCount(); ++side)
                listed += entry.present[side] ? marks[filled.SideCount() - 2][side] : "";
            listed += "\n";
        }
        // Without kept the job is destroyed here without having run, so listing rows leaves the
        // trees as they were and the same trees can serve many cases.
        if (kept)
            *kept = std::move(job);
        return listed;
    }
    std::string Listed(const std::vector<directory_result_file_data*>& selected,
                       std::unique_ptr<FolderJob>* kept = nullptr)
    {
        return Listed(s, {a, b}, selected, kept);
    }

    // The root reaches the shell as $0, so its characters are not parsed as script. Links are
    // listed and not followed, and the C locale gives byte order whatever the user's locale. A
    // name with a line break fills two lines that are sorted apart: "right\nonly" appears as
    // "only" and later "right".
    static std::string Tree(const std::string& root)
    {
        return ProgramOutput(
            {"sh", "-c", "cd \"$0\" && find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort", root});
    }

    // The same trees with a third: c.
    void RunThree()
    {
        BuildTree(c, {TreeFile("both", "3"), TreeFile("third only", "t"), TreeFile("sub/x", "x"),
                      TreeFile("sub/t", "t")});
        // The mode and the loaded third side have to be set before Run, which compares with the
        // settings it finds.
        three.host.settings.compareMode = 2;
        three.host.settings.loaded[2] = true;
        three.Run(a, b, c);
    }

    // Lies below the data folder given to GlibUserFolders, so the checks for trashed items look at
    // the sandbox and not at the user's own trash.
    std::string TrashFolder() const { return dir.File("data/Trash"); }
    // Where each trashed entry came from, in name order.
    std::vector<std::string> TrashedFrom() const
    {
        std::vector<std::string> paths;
        for (const TrashedEntry& entry : TrashedEntries(TrashFolder()))
            paths.push_back(entry.path);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // Declared first because the members below take their paths from it; being destroyed last, it
    // also keeps the trees on disk while the sessions go.
    TempDir dir;
    GlibUserFolders folders{dir.File("home"), dir.File("data")};
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    std::string c = dir.File("c");
    FolderSession s;
    FolderSession three{1};
    SyncFolderJobs::RemoteSideMaker remoteSides; // none: a server side is refused
};

TEST_F(DeleteJobs, EachKindOfRowListsItsItemOnTheSidesThatHoldIt)
{
    // Builds c and compares in a session of its own; the comparison of a and b in s stays as it
    // was, so one case can be checked against both.
    RunThree();
    const struct
    {
        const char* what;
        std::vector<std::string> rows;
        const char* listed;      // of a and b; null: not a row there
        std::string listedThree; // of a, b and c
    } cases[] = {
        {"a file on every side", {"both"}, "both LR\n", "both 123\n"},
        {"a file on the first side only", {"-rf"}, "-rf L\n", "-rf 1\n"},
        {"a file on the second side only", {"right\nonly"}, "right\nonly R\n", "right\nonly 2\n"},
        {"a file on the third side only", {"third only"}, nullptr, "third only 3\n"},
        {"a folder on every side, whole", {"sub"}, "sub LR\n", "sub 123\n"},
        {"a folder on one side", {"lonly"}, "lonly L\n", "lonly 1\n"},
        {"a row inside a selected folder goes with it", {"sub/x", "sub"}, "sub LR\n", "sub 123\n"},
        {"a file inside a folder", {"sub/x"}, "sub/x LR\n", "sub/x 123\n"},
        {"two rows in selection order", {"-rf", "both"}, "-rf L\nboth LR\n", "-rf 1\nboth 123\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<directory_result_file_data*> rows;
        std::vector<directory_result_file_data*> rowsOfThree;
        for (const std::string& path : c.rows) {
            rows.push_back(Row(path));
            // Only the row of the three-way tree is required here; the row in the tree of a and b
            // may be null, as for "third only".
            rowsOfThree.push_back(Row(three, path));
            ASSERT_NE(rowsOfThree.back(), nullptr) << path;
        }
        if (c.listed)
            EXPECT_EQ(Listed(rows), c.listed);
        else
            EXPECT_EQ(rows.front(), nullptr);
        // The loop variable c hides the fixture's folder c, hence this->c.
        EXPECT_EQ(Listed(three, {a, b, this->c}, rowsOfThree), c.listedThree);
    }
}

TEST_F(DeleteJobs, TheRowsOfTheComparedFoldersListNothing)
{
    RunThree();
    for (FolderSession* session : {&s, &three}) {
        const bool ofThree = session == &three;
        SCOPED_TRACE(ofThree ? "three folders" : "two folders");
        const std::vector<std::string> roots =
            ofThree ? std::vector<std::string>{a, b, c} : std::vector<std::string>{a, b};
        std::vector<directory_result_file_data*> tops;
        // Follows the first folder of each row downwards. The top row is let through whether or
        // not it has the root flag; the first row below it without the flag is pushed too and ends
        // the walk, and the pop after the loop takes it off again.
        for (directory_result_file_data* row = Top(*session); row; row = row->folders) {
            tops.push_back(row);
            if (!(row->row_flags & ZD_ROW_ROOT) && row != Top(*session))
                break;
        }
        tops.pop_back(); // the first folder below them is an ordinary row
        ASSERT_FALSE(tops.empty());
        // An empty text means that no row was taken; a job refused for these rows would give a
        // text starting with "refused: ".
        EXPECT_EQ(Listed(*session, roots, tops), "");
        // Added to the same selection, an ordinary row must still be listed, so the top rows are
        // passed over one by one and do not empty the whole selection.
        tops.push_back(Row(*session, "both"));
        EXPECT_EQ(Listed(*session, roots, tops), ofThree ? "both 123\n" : "both LR\n");
    }
}

TEST_F(DeleteJobs, OfThreeFoldersEachItemGoesFromTheSidesItsPromptChose)
{
    RunThree();
    std::vector<std::vector<std::string>> asked;
    // Gives each item a different answer and notes what it was asked: the path on a side that
    // holds the item, "-" on one that does not.
    const SyncFolderJob::DeletePrompt prompt = [&](const wxString* paths, const int* present,
                                                   int& choice, bool) {
        asked.push_back({});
        for (int side = 0; side < 3; ++side)
            asked.back().push_back(present[side] ? paths[side].utf8_string() : "-");
        // "third only" has no path on the first side, so its name is taken from the third.
        const wxString name = paths[0].empty() ? paths[2] : paths[0];
        if (name.EndsWith("/both"))
            choice = 2; // the third side only
        else if (name.EndsWith("/-rf"))
            return 4; // Cancel: it stays
        else
            choice = 3;
        // Yes for this item alone, so the next one is asked about too; that is why four questions
        // are expected below.
        return 1;
    };
    std::string why;
    // Made before c's "both" is rewritten, so at the run the file on disk no longer matches what
    // was compared.
    std::unique_ptr<FolderJob> job =
        Job(three, {a, b, c},
            {Row(three, "both"), Row(three, "-rf"), Row(three, "sub"), Row(three, "third only")},
            prompt, why);
    ASSERT_NE(job, nullptr) << why;
    // Changed after the comparison: it stays.
    TempDir::WriteFile(c + "/both", "changed since\n");
    RecordingHost host;
    DeleteFolders(std::move(job), host);

    // Here "both" stays because its prompt chose the third side and "-rf" because it was
    // cancelled; sub was allowed everywhere and is gone.
    EXPECT_EQ(Tree(a), "-rf\nboth\nlonly\nlonly/f\n");
    EXPECT_EQ(Tree(b), "both\nonly\nright\n");
    // The one item left in c is the changed "both"; its failure did not stop sub and "third only",
    // which come after it.
    EXPECT_EQ(Tree(c), "both\n");
    const std::vector<std::vector<std::string>> expected = {
        {a + "/both", b + "/both", c + "/both"},
        {a + "/-rf", "-", "-"},
        {a + "/sub", b + "/sub", c + "/sub"},
        {"-", "-", c + "/third only"},
    };
    EXPECT_EQ(asked, expected);
    EXPECT_TRUE(TrashedFrom().empty());
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_NE(host.failures[0].find(c + "/both: "), std::string::npos) << host.failures[0];
    EXPECT_NE(host.failures[0].find("changed since the comparison"), std::string::npos)
        << host.failures[0];
    // Sides that were not chosen and the cancelled item are not failures, so no path in a may be
    // named.
    EXPECT_EQ(host.failures[0].find(a + "/"), std::string::npos) << host.failures[0];
}

TEST_F(DeleteJobs, OfThreeFoldersALinkedThirdFolderIsNotFollowed)
{
    RunThree();
    // After the comparison the third side's folder becomes a link to a folder outside.
    const std::string outside = dir.File("outside");
    // Holds the same names as c's sub, so a run that followed the link would find x and t here and
    // remove them.
    BuildTree(outside, {TreeFile("x", "x"), TreeFile("t", "t")});
    ProgramOutput({"rm", "-rf", c + "/sub"});
    ASSERT_EQ(::symlink(outside.c_str(), (c + "/sub").c_str()), 0);
    std::string why;
    // The row still describes the real folder that was compared, while the disk now has a link in
    // its place.
    std::unique_ptr<FolderJob> job =
        Job(three, {a, b, c}, {Row(three, "sub")}, YesToAllEverywhere, why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    DeleteFolders(std::move(job), host);
    EXPECT_EQ(Tree(outside), "t\nx\n");
    // The refusal on the third side does not hold back the other two: sub is gone from a and b.
    EXPECT_EQ(Tree(a), "-rf\nboth\nlonly\nlonly/f\n");
    EXPECT_EQ(Tree(b), "both\nonly\nright\n");
    // With depth 0 and type l, find prints the path only if it is itself a link, so this shows
    // that the link was left in place.
    EXPECT_EQ(ProgramOutput({"find", c + "/sub", "-maxdepth", "0", "-type", "l"}), c + "/sub\n");
    EXPECT_EQ(host.failures.size(), 1u);
}

TEST_F(DeleteJobs, OfThreeFoldersAServerSideOrAnArchiveWithoutItsUnpackFolderIsRefused)
{
    RunThree();
    const std::string zip = dir.File("c.zip");
    // A plain file with an archive's name and no unpacked folder behind it, which the job maker
    // has to turn down.
    TempDir::WriteFile(zip, "PK");
    const struct
    {
        std::string third;
        std::string refusal;
    } cases[] = {
        {zip, zip + " is not a folder."},
        {"ftp://host/c", "ftp://host/c cannot be reached: this window has no remote files."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.third);
        std::string why;
        // The refusal comes when the job is made, so the prompt is not reached. remoteSides is
        // empty in this test, which is what makes the server address unreachable.
        EXPECT_EQ(Job(three, {a, b, c.third}, {Row(three, "both")}, YesToAllEverywhere, why),
                  nullptr);
        EXPECT_EQ(why, "refused: " + c.refusal);
    }
}

TEST_F(DeleteJobs, OfThreeFoldersAServerSideDeletesOnItsServerAsAskedAndTheFoldersOnTheirDisks)
{
    RunThree();
    // The third side's folder is the server's: reached only through its remote files.
    auto served = std::make_shared<ServedFolderFiles>(c);
    const std::string download = dir.File("download");
    ::mkdir(download.c_str(), 0700);
    // Replaces the connection: whatever root is asked for, the side works on the files served from
    // c, so no network is needed.
    remoteSides = [&](const wxString& root, wxString&) {
        return std::make_shared<RemoteFilesSyncSide>(served, orv::RemoteAddress{"served", ""}, root,
                                                     PathText(download));
    };
    std::vector<std::vector<std::string>> asked;
    const auto prompt = [&asked](const wxString* paths, const int* present, int& choice, bool) {
        std::vector<std::string> row;
        for (int side = 0; side < 3; ++side)
            row.push_back(present[side] ? paths[side].utf8_string() : "-");
        asked.push_back(row);
        choice = 3;
        return 1;
    };
    std::string why;
    // The rows come from the comparison with the local c, and the root given here names a server
    // serving that same folder, so the compared state still matches what the run finds.
    std::unique_ptr<FolderJob> job =
        Job(three, {a, b, "sftp://host/c"}, {Row(three, "both"), Row(three, "third only")}, prompt,
            why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    DeleteFolders(std::move(job), host);

    EXPECT_EQ(Tree(c), "sub\nsub/t\nsub/x\n");
    const std::vector<std::vector<std::string>> expected = {
        {a + "/both", b + "/both", "sftp://host/c/both"},
        {"-", "-", "sftp://host/c/third only"},
    };
    EXPECT_EQ(asked, expected);
    EXPECT_FALSE(TempDir::Exists(a + "/both"));
    EXPECT_FALSE(TempDir::Exists(b + "/both"));
    EXPECT_TRUE(TrashedFrom().empty());
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(DeleteJobs, AnItemInAReadOnlyFolderFailsByNameAndTheOthersGo)
{
    // Permission bits do not hold back root, so the body runs as an ordinary user. Its result
    // comes back as a bool: a failed expectation inside makes it false, and the check after the
    // call reports that.
    const bool passed = RunUnprivileged(
        [&]() {
            std::unique_ptr<FolderJob> job;
            // Called for the job it hands over; the listing itself is ignored.
            Listed({Row("sub/x"), Row("-rf")}, &job);
            if (!job)
                return false;
            ::chmod((b + "/sub").c_str(), 0555);
            // Removing an entry needs write permission on its folder, so with b's sub at 0555 its
            // x cannot go. The mode is put back right after the run, before the trees are checked.
            RecordingHost host;
            DeleteFolders(std::move(job), host);
            ::chmod((b + "/sub").c_str(), 0755);
            EXPECT_EQ(Tree(a), "both\nlonly\nlonly/f\nsub\nsub/l\n");
            // Set against a's tree, this shows that the failure is per side: sub/x is gone from a
            // and still in b, and "-rf" went although it came after the failing item.
            EXPECT_EQ(Tree(b), "both\nonly\nright\nsub\nsub/r\nsub/x\n");
            EXPECT_TRUE(TrashedFrom().empty());
            EXPECT_EQ(host.failures.size(), 1u);
            // The count above is an expectation that does not stop the test, so a loop is used
            // instead of an index that could read an empty list.
            for (const std::string& failed : host.failures) {
                EXPECT_NE(failed.find("finished with 1 error."), std::string::npos) << failed;
                EXPECT_NE(failed.find(b + "/sub/x: "), std::string::npos) << failed;
                EXPECT_NE(failed.find(std::strerror(EACCES)), std::string::npos) << failed;
            }
            return !::testing::Test::HasFailure();
        },
        dir.Path());
    EXPECT_TRUE(passed);
}

// Names a shell, a URL or a text conversion would take apart; a link to a folder outside.
class RemovedItems : public DeleteJobs
{
protected:
    // The rows of names (native bytes) below the top row of session.
    std::vector<directory_result_file_data*> Rows(FolderSession& session,
                                                  const std::vector<std::string>& names)
    {
        std::vector<directory_result_file_data*> rows;
        for (const std::string& name : names) {
            // Converts from native bytes because "caf\xE9" is not valid UTF-8 and the fixture's
            // Row would not find it. Each name is taken as one child of the top row.
            rows.push_back(ChildRow(Top(session), wxString(FromNativeBytes(name))));
            EXPECT_NE(rows.back(), nullptr) << name;
        }
        return rows;
    }

    const std::vector<std::string> names = {"-rf",     "two  words", "line\nbreak",
                                            "caf\xE9", "folder",     "to outside"};
};

TEST_F(RemovedItems, FilesFoldersAndLinksGoFromTheDiskWhole)
{
    const std::string x = dir.File("x");
    const std::string y = dir.File("y");
    const std::string outside = dir.File("outside");
    BuildTree(outside, {TreeFile("secret", "kept\n")});
    // Two links lead to outside, one at the top and one inside folder, so both a link selected
    // itself and a link met while emptying a folder are covered; following either would cost the
    // secret file.
    BuildTree(x, {TreeFile("-rf", "1"), TreeFile("two  words", "2"), TreeFile("line\nbreak", "3"),
                  TreeFile("caf\xE9", "4"), TreeFile("folder/inner", "5"),
                  TreeFile("folder/deeper/most", "6"), TreeLink("folder/out", outside),
                  TreeLink("to outside", outside), TreeFile("kept", "7")});
    BuildTree(y, {TreeFile("-rf", "other"), TreeFile("kept", "7")});
    FolderSession session;
    session.Run(x, y);
    std::string why;
    std::vector<std::vector<int>> asked;
    std::unique_ptr<FolderJob> job = Job(
        session, {x, y}, Rows(session, names),
        [&asked](const wxString*, const int* present, int& choice, bool) {
            asked.push_back({present[0], present[1]});
            choice = 0; // the first side only
            // Yes to All on the first question: six items are selected and a single question is
            // expected, with choice 0 standing for the other five as well.
            return 2;
        },
        why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    DeleteFolders(std::move(job), host);

    EXPECT_EQ(host.Said(), "");
    // Asked once, Yes to All: the item is on both sides.
    EXPECT_EQ(asked, (std::vector<std::vector<int>>{{1, 1}}));
    EXPECT_EQ(Tree(x), "kept\n");
    // y has a "-rf" too, and the choice of the first side has to leave it there.
    EXPECT_EQ(Tree(y), "-rf\nkept\n");
    EXPECT_EQ(Tree(outside), "secret\n");
    EXPECT_TRUE(TrashedFrom().empty());
}

// On a file system without a desktop trash (a memory file system) the same: the items
// go from the disk as their questions allowed, Yes to All standing for those after it.
TEST_F(RemovedItems, OnAMemoryFileSystemTheItemsGoAsTheirQuestionsAllowed)
{
    // A writable array, because mkdtemp puts the generated name into it.
    char pattern[] = "/dev/shm/zd-delete-XXXXXX";
    if (!::mkdtemp(pattern))
        GTEST_SKIP() << "no memory file system";
    const std::string shm = pattern;
    const std::string x = shm + "/x";
    const std::string y = shm + "/y";
    const std::string outside = dir.File("outside");
    BuildTree(outside, {TreeFile("secret", "kept\n")});
    BuildTree(x,
              {TreeFile("-rf", "1"), TreeFile("folder/inner", "2"), TreeLink("folder/out", outside),
               TreeFile("two  words", "3"), TreeFile("kept", "4")});
    // Empty, so each item is on the first side alone and present[1] has nothing to offer the
    // prompt.
    BuildTree(y, {});
    FolderSession session;
    session.Run(x, y);
    std::vector<std::string> asked;
    std::string why;
    std::unique_ptr<FolderJob> job = Job(
        session, {x, y}, Rows(session, {"-rf", "folder", "two  words"}),
        [&](const wxString* paths, const int* present, int& choice, bool) {
            asked.push_back(paths[0].utf8_string() + " " + std::to_string(present[0]));
            choice = 0;
            // "-rf" gets a plain yes, so folder is asked about next; its Yes to All covers "two
            // words", which must not appear among the questions.
            return paths[0].EndsWith("/folder") ? 2 : 1;
        },
        why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    DeleteFolders(std::move(job), host);
    // The result is read and the folder removed before the checks, since it lies outside dir and
    // would not be cleared away with it.
    const std::string left = Tree(x);
    ProgramOutput({"rm", "-rf", shm});

    const std::vector<std::string> expected = {x + "/-rf 1", x + "/folder 1"};
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(left, "kept\n");
    // The link inside folder went with the folder while the file it led to stayed.
    EXPECT_EQ(Tree(outside), "secret\n");
    EXPECT_TRUE(TrashedFrom().empty());
    EXPECT_TRUE(host.failures.empty());
}

} // namespace
