// Deleting and renaming found duplicates, in throw-away folders with hostile names,
// planted links, read-only folders and a full disk; the Trash is the test's own.
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"
#include "duplicates/DuplicateActions.h"
#include "support/DesktopTrash.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A leading dash that could read as an option, a space, a newline, quotes, and a byte that is not
// valid UTF-8 on its own. Five names, so the group built from them has five rows.
const char* const kHostile[] = {"-rf", "sp ace", "new\nline", "quo'te\"", "caf\xE9"};

// Returns an empty list unless the search found exactly one group, so the size check that callers
// make next fails alike for no group and for several.
std::vector<stDupFileData> OneGroup(const std::string& folder)
{
    const SearchOutcome out = RunSearch(ContentCriteria({folder}));
    return out.groups.size() == 1 ? out.groups[0].files : std::vector<stDupFileData>();
}

// Lists rows already deleted too; leaving those out is PlanDeletion's work.
std::vector<size_t> All(const std::vector<stDupFileData>& files)
{
    std::vector<size_t> all;
    for (size_t i = 0; i < files.size(); ++i)
        all.push_back(i);
    return all;
}

// sha256sum prints the digest first, as 64 hex digits, and then the name, which is cut off here so
// that only the content counts.
std::string Sha256(const std::string& path)
{
    return Output({"sha256sum", "-b", "--", path}).substr(0, 64);
}

TEST(DuplicateActions, DeletesToTheTrashWithHostileNamesAndSaysHowMany)
{
    TempDir dir;
    GlibUserFolders folders(dir.File("home"), dir.File("data"));
    mkdir(dir.File("t").c_str(), 0755);
    // Equal contents put all five names into one group, which OneGroup needs to return anything.
    for (const char* name : kHostile)
        Write(dir.File("t/") + name, "same");
    std::vector<stDupFileData> files = OneGroup(dir.File("t"));
    ASSERT_EQ(files.size(), 5u);
    // Row 0 stays out of the targets, so one copy survives the deletion.
    const DeletePlan plan = PlanDeletion(files, {1, 2, 3, 4}, true);
    EXPECT_EQ(ConfirmationText(files, plan), "Do you wish to move these 4 files to the Trash?\n\n" +
                                                 files[1].m_path + "\n" + files[2].m_path + "\n" +
                                                 files[3].m_path + "\n" + files[4].m_path);
    // Nothing but moves to the Trash and the setting off: only this combination goes ahead without
    // a question.
    EXPECT_FALSE(MustAsk(plan, false));
    const DeleteOutcome outcome = DeleteDuplicates(files, plan, true);
    EXPECT_EQ(OutcomeText(outcome), "4 files were moved to the Trash.");
    std::set<std::string> trashed;
    // Collected into a set, because the order in which the Trash lists its entries does not
    // matter. The paths are compared as native bytes, since one of the names is not valid UTF-8.
    for (const TrashedEntry& entry : TrashedEntries(dir.File("data/Trash")))
        trashed.insert(entry.path);
    std::set<std::string> expected;
    for (size_t i = 1; i < 5; ++i) {
        expected.insert(files[i].NativePath());
        EXPECT_EQ(files[i].m_isDeleted, 1);
    }
    EXPECT_EQ(trashed, expected);
    EXPECT_EQ(files[0].m_isDeleted, 0);
    EXPECT_TRUE(TempDir::Exists(files[0].NativePath()));
    // Deleted rows are not targets again.
    EXPECT_TRUE(PlanDeletion(files, All(files), true).targets.size() == 1);
}

TEST(DuplicateActions, FileReplacedOrChangedSinceTheSearchIsRefusedAndNamed)
{
    TempDir dir;
    mkdir(dir.File("t").c_str(), 0755);
    Write(dir.File("t/a"), "same");
    Write(dir.File("t/b"), "same");
    Write(dir.File("t/c"), "same");
    Write(dir.File("keep"), "precious");
    // The search has to run before the files are changed below, as its rows are what
    // DeleteDuplicates later compares the disk with.
    std::vector<stDupFileData> files = OneGroup(dir.File("t"));
    ASSERT_EQ(files.size(), 3u);
    // b becomes a link to a file outside; c is rewritten.
    unlink(dir.File("t/b").c_str());
    symlink(dir.File("keep").c_str(), dir.File("t/b").c_str());
    // Eight bytes where the search saw four, so the size differs as well as the content.
    Write(dir.File("t/c"), "changed!");
    // The plan and its question still count all three files; the two refusals come only when
    // DeleteDuplicates gets to the files themselves.
    const DeletePlan plan = PlanDeletion(files, All(files), false);
    EXPECT_TRUE(MustAsk(plan, false)); // removals for good are always asked
    EXPECT_TRUE(
        ConfirmationText(files, plan).StartsWith("Do you wish to delete these 3 files?\n\n"));
    const DeleteOutcome outcome = DeleteDuplicates(files, plan, false);
    EXPECT_EQ(outcome.deleted, 1);
    ASSERT_EQ(outcome.failures.size(), 2u);
    EXPECT_TRUE(OutcomeText(outcome).StartsWith("1 deleted, 2 not deleted:"));
    // Had the link been followed, this file outside the searched folder would be gone or changed.
    EXPECT_EQ(TempDir::ReadFile(dir.File("keep")), "precious");
    EXPECT_EQ(TempDir::ReadFile(dir.File("t/c")), "changed!");
    // The rows stand in the order a, b, c, so 1 and 2 are the refused ones. They stay unmarked
    // because their files are still there.
    EXPECT_EQ(files[1].m_isDeleted, 0);
    EXPECT_EQ(files[2].m_isDeleted, 0);
}

TEST(DuplicateActions, RemovalInAReadOnlyFolderFailsWithItsReasonAndMarksNothing)
{
    TempDir dir;
    const std::string root = dir.File("t");
    mkdir(root.c_str(), 0755);
    Write(root + "/a", "same");
    Write(root + "/b", "same");
    // Root may remove files from a folder without write permission, so the refusal can be seen
    // only without root's rights. The checks are folded into one bool, the result of the lambda.
    const bool ok = RunUnprivileged(
        [&] {
            std::vector<stDupFileData> files = OneGroup(root);
            // Removing a file needs write permission on its folder, not on the file. The mode
            // changes only after the search.
            chmod(root.c_str(), 0555);
            const DeleteOutcome outcome =
                DeleteDuplicates(files, PlanDeletion(files, {1}, false), false);
            // Write permission comes back before the checks, so that the folder can be emptied
            // again when the test ends.
            chmod(root.c_str(), 0755);
            return files.size() == 2 && outcome.deleted == 0 && outcome.failures.size() == 1 &&
                   outcome.failures[0].reason == wxString::FromUTF8(strerror(EACCES)) &&
                   files[1].m_isDeleted == 0 && TempDir::Exists(files[1].NativePath());
        },
        dir.Path());
    EXPECT_TRUE(ok);
}

// Leaves one file in the folder, x.tar, whose members a.txt and sub/b.txt are equal and so form
// the one group of a search. The subfolder, keep.bin and the link are bystanders whose entries
// must outlive each change.
class MemberArchive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mkdir(m_dir.File("src").c_str(), 0755);
        mkdir(m_dir.File("src/sub").c_str(), 0750);
        Write(m_dir.File("src/a.txt"), "shared\n");
        Write(m_dir.File("src/sub/b.txt"), "shared\n");
        // Far larger than the limit of 100000 bytes in the full-disk test, so an archive that
        // still holds this member cannot be written there.
        Write(m_dir.File("src/keep.bin"), std::string(300000, 'k'));
        // Unusual modes here and on sub, and the owner and group given to tar, make a header that
        // was rebuilt with defaults show up in the listing.
        chmod(m_dir.File("src/a.txt").c_str(), 0640);
        symlink("a.txt", m_dir.File("src/link").c_str());
        Output({"tar", "--owner=123", "--group=456", "-cf", m_dir.File("x.tar"), "-C",
                m_dir.File("src"), "a.txt", "sub", "keep.bin", "link"});
        // The mode of the archive file itself, checked again after the rewrite.
        chmod(m_dir.File("x.tar").c_str(), 0604);
        // Without this the search would also find the loose sources, and the group would have four
        // files instead of two.
        Output({"rm", "-r", m_dir.File("src")});
    }
    TempDir m_dir;
};

TEST_F(MemberArchive, DeletingMembersRewritesTheArchiveKeepingEveryOtherHeader)
{
    std::vector<stDupFileData> files = OneGroup(m_dir.Path());
    ASSERT_EQ(files.size(), 2u);
    // Taken before the change, so the expected listing is this one less a single entry; a
    // difference in any other entry fails the comparison.
    const std::map<std::string, std::string> before = TarListing(m_dir.File("x.tar"));
    const DeletePlan plan = PlanDeletion(files, {0}, true);
    EXPECT_EQ(plan.fromArchive, 1);
    // A member cannot be moved to the Trash, so the question is due even though the Trash was
    // asked for and the setting is off.
    EXPECT_TRUE(MustAsk(plan, false));
    const DeleteOutcome outcome = DeleteDuplicates(files, plan, true);
    EXPECT_EQ(outcome.deleted, 1) << OutcomeText(outcome);
    std::map<std::string, std::string> expected = before;
    expected.erase(files[0].m_entryName.ToStdString());
    EXPECT_EQ(TarListing(m_dir.File("x.tar")), expected);
    // Python's tarfile reads the new archive as a second, independent reader, which must not come
    // across the deleted name either.
    const std::string names = Output(
        {"python3", "-c", "import sys,tarfile\nfor m in tarfile.open(sys.argv[1]): print(m.name)",
         m_dir.File("x.tar")});
    EXPECT_EQ(names.find(files[0].m_entryName.ToStdString() + "\n"), std::string::npos);
    struct stat st;
    stat(m_dir.File("x.tar").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    // The other member is still found where it now lies.
    wxString reason;
    // The rewrite gave the archive file new contents, so the row of the remaining member must have
    // been brought up to date, or it would be refused as changed.
    EXPECT_TRUE(StillAsSeen(files[1], reason)) << reason;
    // A second deletion from the same archive works with the same rows, without a new search.
    EXPECT_EQ(DeleteDuplicates(files, PlanDeletion(files, {1}, true), true).deleted, 1);
}

TEST_F(MemberArchive, FullDiskLeavesTheArchiveByteForByte)
{
    const std::string sum = Sha256(m_dir.File("x.tar"));
    std::vector<stDupFileData> files = OneGroup(m_dir.Path());
    ASSERT_EQ(files.size(), 2u);
    // The limit holds for a whole process, and with the hard limit lowered too it could not simply
    // be raised again. A child takes it to its own end and leaves the test program as it was.
    const pid_t child = fork();
    if (child == 0) {
        // The default action of SIGXFSZ ends the process. Ignored, it lets the write fail with an
        // error that DeleteDuplicates can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100000, 100000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const DeleteOutcome outcome = DeleteDuplicates(files, PlanDeletion(files, {0}, true), true);
        // The child's verdict travels in its exit code, as its copy of the rows is lost to the
        // parent. _exit runs no destructors, so the child does not clean up the folder that the
        // parent still checks.
        _exit(outcome.deleted == 0 && outcome.failures.size() == 1 && files[0].m_isDeleted == 0
                  ? 0
                  : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WIFEXITED comes first because a child killed by a signal has no exit code to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Sha256(m_dir.File("x.tar")), sum);
    // A half-written new archive left beside the old one would show up here as a second name.
    EXPECT_EQ(TempDir::Names(m_dir.Path()), (std::set<std::string>{"x.tar"}));
}

TEST_F(MemberArchive, RenamingAMemberKeepsItsHeaderAndNeverTakesAnotherMembersName)
{
    std::vector<stDupFileData> files = OneGroup(m_dir.Path());
    ASSERT_EQ(files.size(), 2u);
    // Either member may come first in the group, so the row is looked up by its entry name.
    const size_t sub = files[0].m_entryName == "sub/b.txt" ? 0 : 1;
    ASSERT_EQ(files[sub].m_entryName, "sub/b.txt");
    const std::string sum = Sha256(m_dir.File("x.tar"));
    wxString reason;
    // keep.bin lives at the top; sub/keep.bin would be new, sub/b.txt's own name too.
    Write(m_dir.File("taken"), "other\n");
    // Appends the loose file as sub/taken, next to sub/b.txt. Its content differs from the shared
    // one, so the group keeps its two rows.
    Output({"tar", "-rf", m_dir.File("x.tar"), "-C", m_dir.Path(), "--transform",
            "s|^taken|sub/taken|", "taken"});
    unlink(m_dir.File("taken").c_str());
    const std::string withTaken = Sha256(m_dir.File("x.tar"));
    ASSERT_NE(withTaken, sum);
    // The first rows describe the archive before it grew, so they are replaced by those of a new
    // search.
    files = OneGroup(m_dir.Path());
    ASSERT_EQ(files.size(), 2u);
    // The new name is a bare name within the member's own folder: "taken" means sub/taken, which
    // exists. The refusal must leave the archive's bytes alone.
    EXPECT_FALSE(RenameDuplicate(files, sub, "taken", reason));
    EXPECT_EQ(Sha256(m_dir.File("x.tar")), withTaken);
    const std::map<std::string, std::string> before = TarListing(m_dir.File("x.tar"));
    ASSERT_TRUE(RenameDuplicate(files, sub, "renamed b", reason)) << reason;
    EXPECT_EQ(files[sub].m_entryName, "sub/renamed b");
    EXPECT_TRUE(files[sub].m_path.EndsWith("x.tar/sub/renamed b"));
    std::map<std::string, std::string> expected = before;
    // Copied before the erase, since the expected line is the old one with nothing but the name
    // changed.
    std::string line = expected["sub/b.txt"];
    expected.erase("sub/b.txt");
    // The listing is expected to file the member under "b", the part of its name after the space.
    // The 9 is the length of "sub/b.txt".
    expected["b"] = line.replace(line.find("sub/b.txt"), 9, "sub/renamed b");
    EXPECT_EQ(TarListing(m_dir.File("x.tar")), expected);
    // Both members are still found as they now are.
    EXPECT_TRUE(StillAsSeen(files[0], reason)) << reason;
    EXPECT_TRUE(StillAsSeen(files[1], reason)) << reason;
    const std::string names = Output(
        {"python3", "-c", "import sys,tarfile\nfor m in tarfile.open(sys.argv[1]): print(m.name)",
         m_dir.File("x.tar")});
    EXPECT_NE(names.find("sub/renamed b\n"), std::string::npos);
}

// A tar made of a folder ("tar -cf x.tar -C src .") starts with the folder's own entry
// "./": deleting or renaming a member keeps it, with its header, as every other entry.
TEST(DuplicateActions, MemberChangesKeepTheArchivesRootEntry)
{
    // Each way gets a folder and an archive of its own, so the rename does not start from what the
    // deletion left.
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "rename" : "delete");
        TempDir dir;
        mkdir(dir.File("src").c_str(), 0750);
        Write(dir.File("src/a.txt"), "shared\n");
        Write(dir.File("src/b.txt"), "shared\n");
        Output({"tar", "--owner=123", "--group=456", "-cf", dir.File("x.tar"), "-C",
                dir.File("src"), "."});
        Output({"rm", "-r", dir.File("src")});
        std::vector<stDupFileData> files = OneGroup(dir.Path());
        ASSERT_EQ(files.size(), 2u);
        std::map<std::string, std::string> expected = TarListing(dir.File("x.tar"));
        ASSERT_EQ(expected.count("./"), 1u);
        // Stored as "./b.txt", searched as "b.txt".
        const std::string member = "./" + files[0].m_entryName.ToStdString();
        // Taken out for both ways; a count of 1 also proves that the member was listed under the
        // "./" name to begin with.
        ASSERT_EQ(expected.erase(member), 1u);
        wxString reason;
        if (rename)
            ASSERT_TRUE(RenameDuplicate(files, 0, "c.txt", reason)) << reason;
        else
            ASSERT_EQ(DeleteDuplicates(files, PlanDeletion(files, {0}, true), true).deleted, 1);
        std::map<std::string, std::string> after = TarListing(dir.File("x.tar"));
        // The new name may be stored with or without "./", but exactly once: the two counts must
        // add up to 1. Erasing it leaves a listing that compares with the same expected one as
        // after a deletion.
        if (rename)
            EXPECT_EQ(after.erase("./c.txt") + after.erase("c.txt"), 1u);
        EXPECT_EQ(after, expected);
        EXPECT_TRUE(StillAsSeen(files[1], reason)) << reason;
    }
}

TEST(DuplicateActions, RenameNeverReplacesAFile)
{
    TempDir dir;
    Write(dir.File("a"), "same");
    Write(dir.File("b"), "same");
    Write(dir.File("taken"), "other");
    std::vector<stDupFileData> files = OneGroup(dir.Path());
    ASSERT_EQ(files.size(), 2u);
    wxString reason;
    // An empty name, the two names that stand for folders, and a name with a slash, which would
    // lead into another folder.
    for (const char* bad : {"", ".", "..", "x/y"})
        EXPECT_FALSE(RenameDuplicate(files, 0, bad, reason)) << bad;
    EXPECT_FALSE(RenameDuplicate(files, 0, "taken", reason));
    EXPECT_EQ(TempDir::ReadFile(dir.File("taken")), "other");
    EXPECT_TRUE(TempDir::Exists(dir.File("a")));
    // Unusual but valid in a file name: the leading dash and the trailing newline must be kept as
    // typed, not trimmed.
    ASSERT_TRUE(RenameDuplicate(files, 0, "-new name\n", reason)) << reason;
    // The row follows the file, so later actions on it find the new name.
    EXPECT_EQ(files[0].NativePath(), dir.File("-new name\n"));
    EXPECT_EQ(TempDir::ReadFile(dir.File("-new name\n")), "same");
    EXPECT_FALSE(TempDir::Exists(dir.File("a")));
}

TEST(DuplicateActions, ConfirmationCountsEachWayAndNamesTheFiles)
{
    // Rows made by hand with no files behind them; the plan, its text and the question depend on
    // the row's fields alone.
    std::vector<stDupFileData> files(9);
    for (size_t i = 0; i < files.size(); ++i)
        files[i].m_path = wxString::Format("/f/%zu", i);
    files[2].m_isArchiveMember = true;
    files[3].m_isDeleted = 1;
    files[4].m_isRemote = true;
    files[4].m_path = "sftp://me@host:22/f/4";
    // The trash column goes to PlanDeletion and the setting column to MustAsk; ask and text are
    // the expected answers. One kind of removal gets a single question, a mix gets a line for each
    // kind. Five paths are named before the rest is counted: six targets end with "and 1 more
    // file".
    const struct
    {
        std::vector<size_t> targets;
        bool trash, setting, ask;
        const char* text;
    } rows[] = {
        {{0}, true, true, true, "Do you wish to move this file to the Trash?\n\n/f/0"},
        {{0}, false, false, true, "Do you wish to delete this file?\n\n/f/0"},
        {{0, 1},
         true,
         false,
         false,
         "Do you wish to move these 2 files to the Trash?\n\n/f/0\n/f/1"},
        {{0, 2},
         true,
         false,
         true,
         "Do you wish to delete these 2 files?\n1 file will be moved to the Trash.\n1 file will be "
         "removed from their archive.\n\n/f/0\n/f/2"},
        {{0, 1, 2, 3},
         false,
         false,
         true,
         "Do you wish to delete these 3 files?\n2 files will be removed for good.\n1 file will be "
         "removed from their archive.\n\n/f/0\n/f/1\n/f/2"},
        {{4},
         true,
         false,
         true,
         "Do you wish to delete this file from the server?\n\nsftp://me@host:22/f/4"},
        {{0, 4},
         true,
         false,
         true,
         "Do you wish to delete these 2 files?\n1 file will be moved to the Trash.\n1 file will be "
         "deleted on their server.\n\n/f/0\nsftp://me@host:22/f/4"},
        {{0, 1, 5, 6, 7, 8},
         false,
         true,
         true,
         "Do you wish to delete these 6 files?\n\n/f/0\n/f/1\n/f/5\n/f/6\n/f/7\nand 1 more file"},
        {{3}, true, true, true, ""},
    };
    for (const auto& row : rows) {
        // Targets {0, 1, 2, 3} without the Trash: row 3 is already deleted and drops out, rows 0
        // and 1 go for good and row 2 leaves its archive, hence 3 files, 2 and 1. Target {3} alone
        // gives an empty plan and an empty text, yet MustAsk still follows the setting.
        const DeletePlan plan = PlanDeletion(files, row.targets, row.trash);
        EXPECT_EQ(ConfirmationText(files, plan), row.text);
        EXPECT_EQ(MustAsk(plan, row.setting), row.ask) << row.text;
    }
}

} // namespace
