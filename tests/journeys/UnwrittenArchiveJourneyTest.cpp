// Archives that are never written (tar.bz2, and rar, which no free program writes) as
// the right side of a folder, through every way a person writes into a side: Alt+Right,
// Merge > Merge First To Second, Alt+Delete on an entry, and a synchronisation whose
// plan copies into the archive. The merges are refused in a box saying the target
// archive does not support merging, the others are refused, or left out, in a box that
// names the archive's kind; the archive keeps its bytes and the folder what it held, but
// for the copies out of the archive a synchronisation makes.
#include "journeys/FolderPaneInput.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"
#include "support/StoredRar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct KindCase
{
    const char* name;
    const char* archive; // its file name
    bool rar;            // else packed with tar -cjf
    const char* reason;  // as the boxes give it
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

const KindCase kKinds[] = {
    {"TarBz2", "B.tar.bz2", false, "tar.bz2 archives are not written."},
    {"Rar", "B.rar", true, "rar archives are only read, as no free program writes them."},
};

class UnwrittenArchive : public ::testing::TestWithParam<KindCase>
{
protected:
    // A: n.txt newer than the archive's; the archive: n.txt and o.txt, which A lacks.
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        folder = desktop.Home() + "/A";
        archive = desktop.Home() + "/" + GetParam().archive;
        BuildTree(folder, {TreeFile("n.txt", "folder version\n", kTreeTime + 600)});
        const std::vector<TreeEntry> packed = {TreeFile("n.txt", "archive version\n"),
                                               TreeFile("o.txt", "only in the archive\n")};
        if (GetParam().rar) {
            TempDir::WriteFile(archive, StoredRar5(RarMembersOf(packed)));
        } else {
            const std::string source = desktop.Home() + "/src";
            BuildTree(source, packed);
            ASSERT_NE(ProgramOutput({"tar", "-cjf", archive, "-C", source, "n.txt", "o.txt"}),
                      "<failed>");
        }
        archiveBefore = TempDir::ReadFile(archive);
    }

    // The refusal shows, names the kind, and goes with Return.
    void ExpectRefusalNamingTheKind(const std::string& what)
    {
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no box for " << what;
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the box does not take the keys";
        std::string said;
        WaitUntilReads([&] { return FrontBoxText(desktop); }, GetParam().reason, said);
        EXPECT_NE(said.find(GetParam().reason), std::string::npos) << what << ": " << said;
        // The reading may split the file's name at its dot ("B. rar").
        std::string joined = said;
        joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
        EXPECT_NE(joined.find(GetParam().archive), std::string::npos) << what << ": " << said;
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays";
        // Nothing is to be written: the program is let end what the refusal leaves.
        ASSERT_TRUE(desktop.WaitSettled());
    }
    // The folder and the archive are compared once the status bar counts the rows.
    void WaitCompared()
    {
        std::string status;
        WaitForStatusWords(desktop, "Number of lines", status);
    }
    // The merge's refusal shows and goes with Return.
    void ExpectMergeRefused(const std::string& what)
    {
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no box for " << what;
        ASSERT_TRUE(desktop.WaitForDialog("ZandolinX"));
        std::string said;
        WaitUntilReads([&] { return FrontBoxText(desktop); },
                       "Target archive does not support merging.", said);
        EXPECT_NE(said.find("Target archive does not support merging."), std::string::npos)
            << what << ": " << said;
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays";
        // Nothing is to be written: the program is let end what the refusal leaves.
        ASSERT_TRUE(desktop.WaitSettled());
    }
    void ExpectBothSidesAsTheyWere()
    {
        EXPECT_TRUE(TempDir::ReadFile(archive) == archiveBefore) << "the archive was written";
        EXPECT_EQ(TempDir::Names(folder), std::set<std::string>{"n.txt"});
        EXPECT_EQ(TempDir::ReadFile(folder + "/n.txt"), "folder version\n");
    }

    DesktopProgram desktop;
    std::string folder;
    std::string archive;
    std::string archiveBefore;
};

TEST_P(UnwrittenArchive, AltRightIsRefused)
{
    ASSERT_TRUE(desktop.Start({folder, archive}));
    WaitCompared();
    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ExpectMergeRefused("Alt+Right");
    ExpectBothSidesAsTheyWere();
}

TEST_P(UnwrittenArchive, MergeFirstToSecondIsRefused)
{
    ASSERT_TRUE(desktop.Start({folder, archive}));
    WaitCompared();
    ChooseRow(desktop, kLeftPaneX, 1);
    ASSERT_TRUE(OpenMenuByTitle(desktop, "Merge")) << "no Merge menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"})); // the first command it offers
    ExpectMergeRefused("Merge First To Second");
    ExpectBothSidesAsTheyWere();
}

TEST_P(UnwrittenArchive, AltDeleteOnAnEntryIsRefusedNamingTheKind)
{
    ASSERT_TRUE(desktop.Start({folder, archive}));
    WaitCompared();
    ChooseRow(desktop, kRightPaneX, 2, {"alt+Delete"}); // o.txt
    ExpectRefusalNamingTheKind("Alt+Delete");
    ExpectBothSidesAsTheyWere();
}

// Bidirectional: n.txt would go into the archive, o.txt comes out of it.
TEST_P(UnwrittenArchive, ASynchronisationLeavesOutWhatItWouldWriteAndSaysSo)
{
    ASSERT_TRUE(desktop.Start({"-s", folder, archive}));
    desktop.Click(kRuleListX, kRuleListY);
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"})) << "no list of rule sets";
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the question does not take the keys";
    std::string question;
    WaitUntilReads([&] { return FrontBoxText(desktop); }, "copy 1 file (", question);
    EXPECT_NE(question.find("Left out"), std::string::npos) << question;
    EXPECT_NE(question.find(std::string(GetParam().archive) + "/n.txt: " + GetParam().reason),
              std::string::npos)
        << question;
    // Nothing is counted for the archive's side.
    const size_t right = question.find("In the right folder");
    ASSERT_NE(right, std::string::npos) << question;
    EXPECT_NE(question.find("copy 0 files (0 bytes) and 0 folders", right), std::string::npos)
        << question;
    EXPECT_NE(question.find("copy 1 file ("), std::string::npos) << question;
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // What comes out of the archive lands; what would go in is left out, which nothing
    // shows: the program is let end the run.
    WaitForFileText(folder + "/o.txt", "only in the archive\n");
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(TempDir::ReadFile(archive) == archiveBefore) << "the archive was written";
    EXPECT_EQ(TempDir::ReadFile(folder + "/n.txt"), "folder version\n");
    EXPECT_EQ(TempDir::ReadFile(folder + "/o.txt"), "only in the archive\n");
}

INSTANTIATE_TEST_SUITE_P(UnwrittenArchiveJourney, UnwrittenArchive, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
