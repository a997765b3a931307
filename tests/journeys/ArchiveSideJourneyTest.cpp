// Archives opened as folder sides from the command line and from the path box, as a
// person uses them: the archive on the left beside a folder, its entries shown as rows,
// a file copied out of it and one copied into it with Alt+Right / Alt+Left and the
// question's Yes. The results are judged on disk: the copied-out file's bytes, and the
// archive as bsdtar and unzip list and extract it.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/FolderPaneInput.h"
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"
#include "support/StoredRar.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ArchiveKindCase
{
    const char* name;              // the archive's file name
    std::vector<std::string> pack; // packs inside.txt of the folder SRC into ARCHIVE
};

void PrintTo(const ArchiveKindCase& c, std::ostream* os)
{
    *os << c.name;
}

const ArchiveKindCase kKinds[] = {
    {"B.zip", {"zip", "-q", "-j", "ARCHIVE", "SRC/inside.txt"}},
    {"B.jar", {"zip", "-q", "-j", "ARCHIVE", "SRC/inside.txt"}},
    {"B.tar", {"tar", "-cf", "ARCHIVE", "-C", "SRC", "inside.txt"}},
    {"B.tar.gz", {"tar", "-czf", "ARCHIVE", "-C", "SRC", "inside.txt"}},
    {"B.tgz", {"tar", "-czf", "ARCHIVE", "-C", "SRC", "inside.txt"}},
};

class ArchiveSide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        folder = desktop.Home() + "/A";
        BuildTree(folder, {TreeFile("left.txt", "hello from the folder\n")});
    }

    // Selects the row (0 the root) of a pane, then copies it across and says Yes.
    void CopyRow(int paneX, int row, const char* copyKey)
    {
        ChooseRow(desktop, paneX, row, {copyKey});
        ASSERT_TRUE(AnswerYes(desktop));
    }

    DesktopProgram desktop;
    std::string folder;
};

class ArchiveSideKinds : public ArchiveSide, public ::testing::WithParamInterface<ArchiveKindCase>
{
};

// The archive's one entry is the left pane's first row, the folder's file the right
// pane's second (rows in name order: inside.txt, left.txt).
TEST_P(ArchiveSideKinds, ShowsEntriesAndCopiesBothWays)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("inside.txt", "held in the archive\n")});
    const std::string archive = desktop.Home() + "/" + GetParam().name;
    std::vector<std::string> pack = GetParam().pack;
    for (std::string& part : pack) {
        if (part == "ARCHIVE")
            part = archive;
        else if (part.rfind("SRC", 0) == 0)
            part = source + part.substr(3);
    }
    ASSERT_NE(ProgramOutput(pack), "<failed>");
    ASSERT_TRUE(desktop.Start({archive, folder}));

    CopyRow(450, 1, "alt+Right");
    WaitForFileText(folder + "/inside.txt", "held in the archive\n");
    EXPECT_EQ(TempDir::ReadFile(folder + "/inside.txt"), "held in the archive\n")
        << "the archive's entry was not shown or not copied out";

    CopyRow(920, 2, "alt+Left");
    WaitForProgramOutput({"bsdtar", "-xOf", archive, "left.txt"},
                         TempDir::ReadFile(folder + "/left.txt"));
    // Nothing more is to be written, nor left beside the archive.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ProgramOutput({"bsdtar", "-tf", archive}), "inside.txt\nleft.txt\n");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "left.txt"}),
              TempDir::ReadFile(folder + "/left.txt"));
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "inside.txt"}), "held in the archive\n");
    // No backup is kept unless the settings ask for one, and nothing is left beside it.
    for (const std::string& name : TempDir::Names(desktop.Home()))
        EXPECT_TRUE(name.rfind("B", 0) != 0 || name == GetParam().name) << name;
}

INSTANTIATE_TEST_SUITE_P(ArchiveSideJourney, ArchiveSideKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 c = c == '.' ? '_' : c;
                             return name;
                         });

// An entry opened (which unpacks it to be read) and left unchanged stays as it was when
// another file is copied in, and so does an earlier entry of the same name.
TEST_F(ArchiveSide, AnEntryOnlyOpenedKeepsItsBytesAndItsTwinThroughACopyIn)
{
    const std::string archive = desktop.Home() + "/B.zip";
    ASSERT_NE(ProgramOutput({"/usr/bin/python3", "-c",
                             "import sys,warnings,zipfile\n"
                             "warnings.simplefilter('ignore')\n"
                             "with zipfile.ZipFile(sys.argv[1],'w') as z:\n"
                             "  z.writestr('dup','first')\n"
                             "  z.writestr('dup','second')\n",
                             archive}),
              "<failed>");
    ASSERT_TRUE(desktop.Start({archive, folder}));
    OpenRow(desktop, kLeftPaneX, 1); // opens dup in a comparison of its own
    std::string status;
    // The entry alone, in a session of its own: the result field says there is nothing
    // to compare it with.
    ASSERT_TRUE(WaitForStatusWords(desktop, "Nothing", status)) << status;
    desktop.Click(260, 206); // back to the folder comparison's tab
    ASSERT_TRUE(WaitForStatusWords(desktop, "Number of lines", status)) << status;
    CopyRow(920, 2, "alt+Left");
    WaitForProgramOutput({"unzip", "-Z1", archive}, "dup\ndup\nleft.txt\n");
    EXPECT_EQ(ProgramOutput({"unzip", "-Z1", archive}), "dup\ndup\nleft.txt\n");
    EXPECT_EQ(ProgramOutput({"unzip", "-p", archive, "dup"}), "firstsecond");
}

// A double click on an entry of a protected zip, the file preview parked on its bar,
// asks the password once and opens the entry's comparison: a click previews nothing
// there, so it neither unpacks the entry nor asks, and the double click is not lost.
TEST_F(ArchiveSide, ADoubleClickOnAProtectedEntryAsksOnceAndOpensIt)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("left.txt", "hello from the zip\n")});
    const std::string archive = desktop.Home() + "/B.zip";
    ASSERT_NE(ProgramOutput({"zip", "-q", "-j", "-P", "secret", archive, source + "/left.txt"}),
              "<failed>");
    ASSERT_TRUE(desktop.Start({folder, archive}));
    OpenRow(desktop, kRightPaneX, 1);
    ASSERT_TRUE(desktop.WaitForDialog("Password required")) << "no password asked";
    desktop.Type("secret");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Password required"));
    std::string status;
    EXPECT_TRUE(WaitForStatusWords(desktop, "Block(s) diff", status))
        << "the entry's comparison did not open: " << status;
    EXPECT_EQ(desktop.WindowCount(), 1u) << "asked again";
}

// The last entry of a zip deleted leaves a zip of no entries, which is written, read
// back and still a side: a file copied into it afterwards is its one entry.
TEST_F(ArchiveSide, AZipWhoseLastEntryIsDeletedStaysASide)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("x.txt", "the only entry\n")});
    const std::string archive = desktop.Home() + "/B.zip";
    ASSERT_NE(ProgramOutput({"zip", "-q", "-j", archive, source + "/x.txt"}), "<failed>");
    ASSERT_TRUE(desktop.Start({archive, folder}));
    // Rows: left.txt, x.txt.
    ChooseRow(desktop, kLeftPaneX, 2, {"alt+Delete"});
    constexpr char kQuestion[] = "Prompt on delete file/folder";
    ASSERT_TRUE(desktop.WaitForDialog(kQuestion)) << desktop.ActiveTitle();
    ASSERT_TRUE(desktop.ClickInWindow(kQuestion, 47, -20)); // Yes
    WaitForProgramOutput({"bsdtar", "-tf", archive}, "");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-tf", archive}), "") << "the archive was not written";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << desktop.ActiveTitle();

    CopyRow(kRightPaneX, 1, "alt+Left"); // left.txt
    WaitForProgramOutput({"bsdtar", "-tf", archive}, "left.txt\n");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "left.txt"}),
              TempDir::ReadFile(folder + "/left.txt"));
}

// A zip bsdtar made of a folder holds the folder's own entry "./" first: a file copied in
// keeps it there with every other entry.
TEST_F(ArchiveSide, ABsdtarZipKeepsItsRootEntryThroughACopyIn)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("inside.txt", "held in the archive\n")});
    const std::string archive = desktop.Home() + "/B.zip";
    ASSERT_NE(ProgramOutput({"bsdtar", "-cf", archive, "--format", "zip", "-C", source, "."}),
              "<failed>");
    ASSERT_EQ(ProgramOutput({"unzip", "-Z1", archive}), "./\n./inside.txt\n");
    ASSERT_TRUE(desktop.Start({archive, folder}));
    CopyRow(920, 2, "alt+Left"); // left.txt
    EXPECT_EQ(ProgramOutput({"unzip", "-Z1", archive}), "./\n./inside.txt\nleft.txt\n");
    EXPECT_NE(ProgramOutput({"unzip", "-tq", archive}), "<failed>");
}

// A zip bsdtar made in a UTF-8 locale from a folder holding a name that is not UTF-8
// flags that name UTF-8 all the same. Beside the folder, the output window says the
// entry's name cannot be read as a file name, never that it leads outside the archive.
TEST_F(ArchiveSide, AnEntryNameThatCannotBeReadIsSaidAsSuch)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("caf\xE9.bin", "x"), TreeFile("fine.txt", "y\n")});
    const std::string archive = desktop.Home() + "/B.zip";
    ASSERT_NE(ProgramOutput({"env", "LC_ALL=C.UTF-8", "bsdtar", "-cf", archive, "--format", "zip",
                             "-C", source, "."}),
              "<failed>");
    ASSERT_TRUE(desktop.Start({archive, source}));
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string output = CopiedOutputWindow(desktop);
    EXPECT_NE(output.find("An archive entry has a name that cannot be read as a file name"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("outside the archive"), std::string::npos) << output;
}

// An archive's folder that holds nothing is copied out as an empty folder: the archive
// is listed whole, so the folder is not read from the disk (where it is not), and its
// unpack, which makes nothing for a folder entry, leaves the folder to be made.
class ArchiveSideEmptyFolder : public ArchiveSide, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ArchiveSideEmptyFolder, IsCopiedOut)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("inside.txt", "held in the archive\n")});
    ASSERT_EQ(::mkdir((source + "/hollow").c_str(), 0755), 0);
    const std::string archive = desktop.Home() + "/" + GetParam();
    ASSERT_NE(ProgramOutput({"bsdtar", "-caf", archive, "-C", source, "hollow", "inside.txt"}),
              "<failed>");
    ASSERT_TRUE(desktop.Start({archive, folder}));
    // Rows: inside.txt, left.txt, then the folder hollow.
    CopyRow(450, 3, "alt+Right");
    struct stat info;
    ASSERT_EQ(::lstat((folder + "/hollow").c_str(), &info), 0) << "not copied out";
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_TRUE(TempDir::Names(folder + "/hollow").empty());
}

INSTANTIATE_TEST_SUITE_P(ArchiveSideJourney, ArchiveSideEmptyFolder,
                         ::testing::Values("B.zip", "B.tar.gz", "B.tar.bz2"), [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 c = c == '.' ? '_' : c;
                             return name;
                         });

// An archive's folder that holds folders and files is copied out whole while it is
// still folded: a comparison that does not recurse has listed nothing below it, and
// the archive, not the disk, says what it holds and when its folders were changed.
class ArchiveSideFoldedFolder : public ArchiveSide,
                                public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ArchiveSideFoldedFolder, IsCopiedOutWithAllItHolds)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("inside.txt", "held in the archive\n"),
                       TreeFile("nest/a.txt", "first below\n"),
                       TreeFile("nest/deeper/b.txt", "second below\n")});
    const std::string archive = desktop.Home() + "/" + GetParam();
    ASSERT_NE(ProgramOutput({"bsdtar", "-caf", archive, "-C", source, "inside.txt", "nest"}),
              "<failed>");
    ASSERT_TRUE(desktop.Start({archive, folder}));
    // Rows: inside.txt, left.txt, then the folder nest, folded.
    CopyRow(450, 3, "alt+Right");
    WaitForFileText(folder + "/nest/deeper/b.txt", "second below\n");
    EXPECT_EQ(ProgramOutput({"diff", "-r", source + "/nest", folder + "/nest"}), "")
        << "the folder was not copied out whole";
    // Its folders keep the times the archive gives them, as rsync sees them.
    EXPECT_EQ(
        ProgramOutput({"rsync", "-rtn", "--itemize-changes", source + "/nest/", folder + "/nest/"}),
        "");
}

INSTANTIATE_TEST_SUITE_P(ArchiveSideJourney, ArchiveSideFoldedFolder,
                         ::testing::Values("B.zip", "B.tar.gz", "B.tar.bz2"), [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 c = c == '.' ? '_' : c;
                             return name;
                         });

// A folded folder of an archive, whose contents a comparison that does not recurse has
// not listed, is deleted whole once the question is answered Yes, as a folder on the
// disk is; every other entry stays.
class ArchiveSideFoldedDelete : public ArchiveSide,
                                public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ArchiveSideFoldedDelete, TakesTheFolderWithAllItHolds)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("keep.txt", "kept in the archive\n"),
                       TreeFile("nest/a.txt", "first below\n"),
                       TreeFile("nest/deeper/b.txt", "second below\n")});
    const std::string archive = desktop.Home() + "/" + GetParam();
    ASSERT_NE(ProgramOutput({"bsdtar", "-caf", archive, "-C", source, "keep.txt", "nest"}),
              "<failed>");
    ASSERT_TRUE(desktop.Start({archive, folder}));
    // Rows: keep.txt, left.txt, then the folder nest, folded.
    ChooseRow(desktop, kLeftPaneX, 3, {"alt+Delete"});
    constexpr char kQuestion[] = "Prompt on delete file/folder";
    ASSERT_TRUE(desktop.WaitForDialog(kQuestion)) << desktop.ActiveTitle();
    ASSERT_TRUE(desktop.ClickInWindow(kQuestion, 47, -20)); // Yes
    WaitForProgramOutput({"bsdtar", "-tf", archive}, "keep.txt\n");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-tf", archive}), "keep.txt\n")
        << "the folder was not deleted";
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "keep.txt"}), "kept in the archive\n");
}

INSTANTIATE_TEST_SUITE_P(ArchiveSideJourney, ArchiveSideFoldedDelete,
                         ::testing::Values("B.zip", "B.tar.gz"), [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 c = c == '.' ? '_' : c;
                             return name;
                         });

class ArchiveSideMergeCommands : public ArchiveSide,
                                 public ::testing::WithParamInterface<ArchiveKindCase>
{
};

// The Merge menu's Merge First To Second and Merge Second To First, and the row menu's
// Merge First To Second, on a folder beside an archive: each is there to be chosen (the
// keys reach only enabled commands) and copies into or out of the archive.
TEST_P(ArchiveSideMergeCommands, CopyIntoAndOutOfTheArchive)
{
    BuildTree(folder, {TreeFile("n.txt", "folder version\n", kTreeTime + 600),
                       TreeFile("p.txt", "only in the folder\n")});
    const std::string source = desktop.Home() + "/src";
    BuildTree(source,
              {TreeFile("n.txt", "archive version\n"), TreeFile("o.txt", "only in the archive\n")});
    const std::string archive = desktop.Home() + "/" + GetParam().name;
    ASSERT_NE(ProgramOutput({"/usr/bin/python3", "-c",
                             "import os,sys,subprocess\n"
                             "os.chdir(sys.argv[2])\n"
                             "a=sys.argv[1]\n"
                             "cmd=['zip','-q',a] if a.endswith(('.zip','.jar')) else "
                             "['tar','-czf',a]\n"
                             "subprocess.check_call(cmd+['n.txt','o.txt'])\n",
                             archive, source}),
              "<failed>");
    ASSERT_TRUE(desktop.Start({folder, archive}));

    // Rows in name order: left.txt, n.txt, o.txt, p.txt.
    ChooseRow(desktop, kLeftPaneX, 2); // n.txt
    ASSERT_TRUE(OpenMenuByTitle(desktop, "Merge")) << "no Merge menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"})); // Merge First To Second
    ASSERT_TRUE(AnswerYes(desktop));
    WaitForProgramOutput({"bsdtar", "-xOf", archive, "n.txt"}, "folder version\n");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "n.txt"}), "folder version\n");

    ChooseRow(desktop, kRightPaneX, 3); // o.txt
    ASSERT_TRUE(OpenMenuByTitle(desktop, "Merge")) << "no Merge menu";
    // Merge First To Second has nothing to copy from the folder: Merge Second To First.
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"}));
    ASSERT_TRUE(AnswerYes(desktop));
    WaitForFileText(folder + "/o.txt", "only in the archive\n");
    EXPECT_EQ(TempDir::ReadFile(folder + "/o.txt"), "only in the archive\n");

    ChooseRow(desktop, kLeftPaneX, 4); // p.txt
    ASSERT_TRUE(RowMenu(desktop, kLeftPaneX, 4)) << "no row menu";
    // Past Open in Pellmark: Merge First To Second.
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"}));
    ASSERT_TRUE(AnswerYes(desktop));
    WaitForProgramOutput({"bsdtar", "-tf", archive}, "n.txt\no.txt\np.txt\n");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-tf", archive}), "n.txt\no.txt\np.txt\n");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "p.txt"}), "only in the folder\n");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "o.txt"}), "only in the archive\n");
}

const ArchiveKindCase kMergeKinds[] = {{"B.zip", {}}, {"B.tar.gz", {}}};

INSTANTIATE_TEST_SUITE_P(ArchiveSideJourney, ArchiveSideMergeCommands,
                         ::testing::ValuesIn(kMergeKinds), [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 c = c == '.' ? '_' : c;
                             return name;
                         });

// A rar archive (no free program writes one: the test writes its bytes) is a side
// whose entry copies out; a copy into it is refused before anything is asked, as is
// any merge into an archive that is not written, and the archive keeps its bytes.
TEST_F(ArchiveSide, ARarSideCopiesOutAndRefusesACopyInWithTheReason)
{
    const std::string archive = desktop.Home() + "/B.rar";
    TempDir::WriteFile(archive, StoredRar5({{"inside.txt", "held in the rar\n"}}));
    const std::string before = TempDir::ReadFile(archive);
    ASSERT_TRUE(desktop.Start({archive, folder}));

    CopyRow(450, 1, "alt+Right");
    WaitForFileText(folder + "/inside.txt", "held in the rar\n");
    EXPECT_EQ(TempDir::ReadFile(folder + "/inside.txt"), "held in the rar\n")
        << "the rar entry was not shown or not copied out";

    ChooseRow(desktop, 920, 2, {"alt+Left"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the refusal was not said";
    std::string said;
    WaitUntilReads([&] { return FrontBoxText(desktop); },
                   "Target archive does not support merging.", said);
    EXPECT_NE(said.find("Target archive does not support merging."), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // Nothing is to be written: the program is let end what it does.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::ReadFile(archive), before);
}

// A single compressed file beside a folder is a side holding its one file, which
// copies out whole.
TEST_F(ArchiveSide, ACompressedFileBesideAFolderIsASideOfItsOneFile)
{
    const std::string plain = desktop.Home() + "/notes.txt";
    TempDir::WriteFile(plain, "compressed notes\n");
    ASSERT_NE(ProgramOutput({"gzip", plain}), "<failed>");
    ASSERT_TRUE(desktop.Start({plain + ".gz", folder}));
    // Rows in name order: left.txt, notes.txt.
    CopyRow(kLeftPaneX, 2, "alt+Right");
    WaitForFileText(folder + "/notes.txt", "compressed notes\n");
    EXPECT_EQ(TempDir::ReadFile(folder + "/notes.txt"), "compressed notes\n")
        << "the compressed file's one file was not shown or not copied out";
}

// An archive's path typed into the left path box with the keys and Return: a text
// named as an archive is refused in a box with the reader's reason; a real archive is
// the side once Go is clicked, and its entry copies out.
TEST_F(ArchiveSide, ArchiveTypedInTheBox)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("inside.txt", "typed archive\n")});
    const std::string archive = desktop.Home() + "/T.tar.gz";
    ASSERT_NE(ProgramOutput({"tar", "-czf", archive, "-C", source, "inside.txt"}), "<failed>");
    const std::string other = desktop.Home() + "/C";
    BuildTree(other, {TreeFile("c.txt", "c\n")});
    const std::string text = desktop.Home() + "/text.tar.gz";
    TempDir::WriteFile(text, "no archive, only text\n");
    ASSERT_TRUE(desktop.Start({folder, other}));
    desktop.Click(388, 237); // the left path box
    desktop.Keys({"ctrl+a"});
    desktop.Type(text);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the text was taken for an archive";
    std::string said;
    WaitUntilReads(
        [&] {
            const DesktopProgram::Geometry box = desktop.ActiveGeometry();
            std::string text = ScreenText(desktop, box.x, box.y, box.width, box.height);
            for (char& c : text)
                c = c == '\n' ? ' ' : c; // the box wraps its text where it likes
            return text;
        },
        "Unrecognized archive format", said);
    EXPECT_NE(said.find("Unrecognized archive format"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));

    desktop.Click(388, 237);
    desktop.Keys({"ctrl+a"});
    desktop.Type(archive);
    desktop.Keys({"Return"});
    desktop.Click(700, 230); // Go
    // The archive's entry is listed once it is the side.
    std::string listed;
    WaitUntilReads([&] { return ScreenText(desktop, 270, 300, 400, 60); }, "inside", listed);
    // No box is to come: the program is let end the comparison.
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_EQ(desktop.WindowCount(), 1u) << desktop.ActiveTitle();
    // Rows in name order: c.txt, inside.txt.
    CopyRow(kLeftPaneX, 2, "alt+Right");
    WaitForFileText(other + "/inside.txt", "typed archive\n");
    EXPECT_EQ(TempDir::ReadFile(other + "/inside.txt"), "typed archive\n")
        << "the typed archive's entry was not shown or not copied out";
}

} // namespace

namespace {

// Every entry of a tar archive: type, mode, owners by number and name, stored name.
std::string TarEntryHeaders(const std::string& archive)
{
    return ProgramOutput({"/usr/bin/python3", "-c",
                          "import sys,tarfile\n"
                          "for m in tarfile.open(sys.argv[1]).getmembers():\n"
                          "  print(m.type.decode(), oct(m.mode), m.uid, m.gid, m.uname, "
                          "m.gname, m.name)\n",
                          archive});
}

// A tar.gz side made by tar from "." with owners of its own: a file copied over its
// "./stdio.h" with Alt+Right and Yes leaves every entry's stored name, owners and mode as
// they were (bsdtar reads the new bytes at the old name); only the data changed.
TEST_F(ArchiveSide, ACopyIntoATarKeepsEveryEntrysNameOwnersAndMode)
{
    const std::string source = desktop.Home() + "/src";
    BuildTree(source, {TreeFile("left.txt", "old\n"), TreeFile("sub/x.c", "int x;\n")});
    ASSERT_EQ(::chmod((source + "/left.txt").c_str(), 0640), 0);
    const std::string archive = desktop.Home() + "/B.tar.gz";
    ASSERT_NE(ProgramOutput({"tar", "--owner=alice:1234", "--group=staff:2345", "-czf", archive,
                             "-C", source, "."}),
              "<failed>");
    const std::string before = TarEntryHeaders(archive);
    ASSERT_NE(before.find("0o640 1234 2345 alice staff ./left.txt"), std::string::npos) << before;
    ASSERT_TRUE(desktop.Start({folder, archive}));

    CopyRow(kLeftPaneX, 1, "alt+Right"); // left.txt, the first row
    WaitForProgramOutput({"bsdtar", "-xOf", archive, "./left.txt"},
                         TempDir::ReadFile(folder + "/left.txt"));
    // The headers are written with the data: the program is let end the write.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "./left.txt"}),
              TempDir::ReadFile(folder + "/left.txt"));
    EXPECT_EQ(TarEntryHeaders(archive), before);
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "./sub/x.c"}), "int x;\n");
}

} // namespace
