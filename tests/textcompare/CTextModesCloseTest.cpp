// Closing panes, the question about a pane's unsaved merges and edits, and the
// refresh of a comparison after its files changed on disk.
#include "textcompare/CTextModesLoadFakes.h"

#include "services/zdxResult.h"

#include <sys/stat.h>

namespace {

class CTextModesCloseTest : public TextModesLoadFixture
{
protected:
    // Two loaded and compared panes.
    void TwoPanes(const char* left = "a\nb\n", const char* right = "a\nc\n")
    {
        Build(0);
        leftPath = Write("left.txt", left);
        rightPath = Write("right.txt", right);
        ASSERT_EQ(1, Load(1, leftPath));
        ASSERT_EQ(1, Load(2, rightPath));
        Compare();
    }
    std::string leftPath;
    std::string rightPath;
};

struct QuestionCase
{
    const char* name;
    int merged;
    unsigned edits;
    int quiet;
    int editWording;
    bool asked;
    bool editText;
};

class CTextModesSaveQuestionTest : public CTextModesCloseTest,
                                   public ::testing::WithParamInterface<QuestionCase>
{
};

TEST_P(CTextModesSaveQuestionTest, AsksWithTheWordingOfThePendingChanges)
{
    const QuestionCase& c = GetParam();
    TwoPanes();
    modes->m_nMerged2Of12 = c.merged;
    host->undoFrames = c.edits;
    if (c.asked)
        prompts.AnswerBox(zdxANSWER_NO);
    int answer = -1;
    EXPECT_EQ(c.asked ? 1 : 0, modes->SaveMerging(2, 0, &answer, c.quiet, c.editWording));
    EXPECT_EQ(zdxANSWER_NO, answer);
    ASSERT_EQ(c.asked ? 1u : 0u, prompts.boxes.size());
    if (!c.asked)
        return;
    const wxString name(rightPath);
    EXPECT_EQ(c.editText
                  ? "You have unsaved edit changes in file '" + name +
                        "'.\nDo you want to save these changes?"
                  : "File '" + name + "' has been changed. Do you want to save these changes?",
              prompts.boxes[0].text);
    EXPECT_EQ(10, prompts.boxes[0].style);
    // No forgets the pane's merges and its edit records.
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_EQ(0u, host->undoFrames & 6u);
}

const QuestionCase kQuestionCases[] = {
    {"OnlyEditsAskEvenWhenQuiet", 0, 2, 1, 0, true, true},
    {"OnlyMergesQuietAsksNothing", 1, 0, 1, 0, false, false},
    {"Merges", 1, 0, 0, 0, true, false},
    {"MergesAndEditsUseTheChangedWording", 1, 4, 0, 0, true, false},
    {"EditWordingAsked", 1, 0, 0, 1, true, true},
    {"NothingPending", 0, 8, 0, 0, false, false},
};

INSTANTIATE_TEST_SUITE_P(Panes, CTextModesSaveQuestionTest, ::testing::ValuesIn(kQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Yes to the question about a pane with a file: merged changes go where the save dialog
// says, which starts at the pane's file; edits, the edit wording or a quiet question go
// to the pane's own file without it.
struct TargetCase
{
    const char* name;
    int merged;
    unsigned edits;
    int quiet;
    int editWording;
    bool chooses;
};

class CTextModesSaveTargetTest : public CTextModesCloseTest,
                                 public ::testing::WithParamInterface<TargetCase>
{
};

TEST_P(CTextModesSaveTargetTest, MergesGoWhereTheSaveDialogSays)
{
    const TargetCase& c = GetParam();
    TwoPanes("a\nb\n", "a\nc\n");
    modes->m_nMerged1 = c.merged;
    host->undoFrames = c.edits;
    const std::string picked = dir.File("picked.txt");
    load->saveAnswer = wxString(picked);
    prompts.AnswerBox(zdxANSWER_YES);
    int answer = -1;
    EXPECT_EQ(1, modes->SaveMerging(1, 1, &answer, c.quiet, c.editWording));
    EXPECT_EQ(zdxANSWER_YES, answer);
    if (c.chooses) {
        ASSERT_EQ(1u, load->saveStarts.size());
        EXPECT_EQ(wxString(leftPath), load->saveStarts[0]);
        EXPECT_EQ("a\nb\n", TempDir::ReadFile(picked));
    } else {
        EXPECT_TRUE(load->saveStarts.empty());
        EXPECT_FALSE(wxFileExists(wxString(picked)));
        EXPECT_EQ("a\nb\n", TempDir::ReadFile(leftPath));
    }
}

const TargetCase kTargetCases[] = {
    {"Merges", 1, 0, 0, 0, true},          {"MergesAndEdits", 1, 1, 0, 0, true},
    {"OnlyEdits", 0, 1, 0, 0, false},      {"EditWording", 1, 0, 0, 1, false},
    {"QuietWithEdits", 1, 1, 1, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Answers, CTextModesSaveTargetTest, ::testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A pane without a file of its own asks where its changes go.
TEST_F(CTextModesCloseTest, YesForAPaneWithoutAFileWritesWhereTheChooserSays)
{
    TwoPanes("a\nb\n", "a\nc\n");
    modes->m_nMerged1 = 1;
    host->panes[0].path.clear();
    const std::string target = dir.File("saved.txt");
    load->saveAnswer = wxString(target);
    prompts.AnswerBox(zdxANSWER_YES);
    int answer = -1;
    EXPECT_EQ(1, modes->SaveMerging(1, 1, &answer, 0, 0));
    EXPECT_EQ(zdxANSWER_YES, answer);
    ASSERT_EQ(1u, load->saveStarts.size());
    EXPECT_TRUE(load->saveStarts[0].empty());
    EXPECT_EQ("a\nb\n", TempDir::ReadFile(target));
    EXPECT_EQ("a\nb\n", TempDir::ReadFile(leftPath));
    EXPECT_EQ(0, modes->m_nMerged1);
}

TEST_F(CTextModesCloseTest, ASaveThatDoesNotHappenKeepsTheMergesAndStopsTheCaller)
{
    TwoPanes();
    ASSERT_EQ(0, ::chmod(leftPath.c_str(), 0444));
    modes->m_nMerged1 = 2;
    prompts.AnswerBox(zdxANSWER_YES); // save
    prompts.AnswerBox(zdxANSWER_NO);  // do not overwrite the read-only file
    EXPECT_EQ(zdxANSWER_CANCEL, modes->CloseFile(1, 1, 0, 0, 0, 0));
    EXPECT_EQ(2, modes->m_nMerged1);
    EXPECT_EQ(wxString(leftPath), host->panes[0].path);
    EXPECT_EQ("a\nb\n", TempDir::ReadFile(leftPath));

    load->saveChosen = false;    // the save dialog is cancelled
    host->panes[0].path.clear(); // asked for a pane without a file of its own
    prompts.AnswerBox(zdxANSWER_YES);
    int answer = -1;
    modes->SaveMerging(1, 1, &answer, 0, 0);
    EXPECT_EQ(zdxANSWER_CANCEL, answer);
    EXPECT_EQ(2, modes->m_nMerged1);
}

TEST_F(CTextModesCloseTest, CancelInTheCloseQuestionKeepsThePaneAndItsMerges)
{
    TwoPanes();
    modes->m_nMerged2Of12 = 1;
    CTextFile* file = modes->m_pFile2;
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_EQ(zdxANSWER_CANCEL, modes->CloseFile(2, 1, 0, 0, 0, 0));
    EXPECT_EQ(26, prompts.boxes.at(0).style);
    EXPECT_EQ(1, modes->m_nMerged2Of12);
    EXPECT_EQ(file, modes->m_pFile2);
    EXPECT_TRUE(host->panes[1].hasFile);
    EXPECT_EQ(1, modes->m_bHasFile2);
    EXPECT_EQ(3, modes->m_pTextWrapper->GetRealCount(1));
}

TEST_F(CTextModesCloseTest, ClosingAPaneEmptiesItAndItsBox)
{
    TwoPanes();
    host->panes[1].tempFile = wxS("/tmp/ZDX-pane2");
    host->panes[1].alias = true;
    EXPECT_EQ(1, modes->CloseFile(2, 0, 0, 0, 0, 1));
    EXPECT_FALSE(host->panes[1].hasFile);
    EXPECT_FALSE(host->panes[1].alias);
    EXPECT_TRUE(host->panes[1].path.empty());
    EXPECT_TRUE(host->panes[1].tempFile.empty());
    EXPECT_EQ(std::vector<wxString>{wxS("/tmp/ZDX-pane2")}, load->deletedTemps);
    EXPECT_EQ(0, modes->m_bHasFile2);
    EXPECT_TRUE(load->boxes[1].shown.empty());
    EXPECT_FALSE(load->codeButtons[1]);
    EXPECT_EQ(std::vector<int>{2}, load->namesReset);
    ASSERT_NE(nullptr, modes->m_pFile2);
    EXPECT_TRUE(modes->m_pFile2->GetFilePath().empty());
    EXPECT_TRUE(host->lists[0].closed);
    EXPECT_TRUE(host->lists[1].closed);
    EXPECT_EQ(0, modes->m_pTextWrapper->GetRealCount(1));
    EXPECT_EQ(-1, load->activeLine);
}

TEST_F(CTextModesCloseTest, ClosingPaneOneOfThreeWayActivatesPaneThree)
{
    Build(1);
    ASSERT_EQ(1, Load(1, Write("a.txt", "a\n")));
    ASSERT_EQ(1, Load(2, Write("b.txt", "b\n")));
    ASSERT_EQ(1, Load(3, Write("c.txt", "c\n")));
    modes->m_nActivePair = 1;
    modes->m_nActivePane = 1;
    EXPECT_EQ(1, modes->CloseFile(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(2, modes->m_nActivePair);
    EXPECT_EQ(3, modes->m_nActivePane);
}

TEST_F(CTextModesCloseTest, PaneThreeOfTwoWayAndARunningComparisonCloseNothing)
{
    TwoPanes();
    EXPECT_EQ(0, modes->CloseFile(3, 0, 0, 0, 0, 0));
    host->compareRunning = true;
    EXPECT_EQ(0, modes->CloseFile(1, 0, 0, 0, 0, 0));
    host->compareRunning = false;
    EXPECT_TRUE(host->panes[0].hasFile);
}

TEST_F(CTextModesCloseTest, APartialCloseAnsweredNoKeepsTheBox)
{
    TwoPanes();
    modes->m_nMerged1 = 1;
    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_EQ(zdxANSWER_NO, modes->CloseFile(1, 1, 0, 0, 1, 0));
    EXPECT_EQ(wxString(leftPath), load->boxes[0].shown);
    EXPECT_TRUE(host->panes[0].path.empty());
    EXPECT_EQ(1, modes->m_bHasFile1);
    EXPECT_TRUE(host->lists[0].closed);
}

TEST_F(CTextModesCloseTest, ClosingAllPanesKeepsTheNamesWhenAsked)
{
    TwoPanes();
    modes->CloseFiles(1, 1, 0, 0, true);
    EXPECT_EQ(nullptr, modes->m_pFile1);
    EXPECT_EQ(nullptr, modes->m_pFile2);
    EXPECT_TRUE(host->panes[0].hasFile);
    EXPECT_EQ(wxString(leftPath), host->panes[0].path);
    EXPECT_EQ(wxString(rightPath), host->panes[1].path);
    EXPECT_EQ(0, modes->m_bHasFile1);
}

TEST_F(CTextModesCloseTest, RefreshComparesTheFilesAgainAfterTheyChangedOnDisk)
{
    TwoPanes("a\nb\n", "a\nb\n");
    EXPECT_EQ(1, modes->m_bSame12);
    TempDir::WriteFile(rightPath, "a\nB\nc\n");
    RunCompare([this] { modes->OnRefreshTMS(); });
    EXPECT_EQ(0, modes->m_bSame12);
    EXPECT_EQ(1, host->session.blocks);
    EXPECT_EQ(2, host->session.linesB);
    EXPECT_EQ("B", Line(1, 2));
    // The files' dates are looked at with the question, and no second refresh.
    ASSERT_EQ(1u, load->refreshDateChecks.size());
    EXPECT_EQ(std::make_pair(false, false), load->refreshDateChecks[0]);
}

TEST_F(CTextModesCloseTest, RefreshTakesThePathTypedIntoTheBox)
{
    TwoPanes("a\n", "a\n");
    const std::string typed = Write("typed.txt", "z\n");
    load->boxes[1].shown = wxString(typed);
    load->skipDates = true;
    const int checks = host->dateChecks;
    host->changeChecksSuspended = true;
    RunCompare([this] { modes->OnRefreshTMS(); });
    EXPECT_EQ(checks, host->dateChecks);
    EXPECT_TRUE(load->refreshDateChecks.empty());
    EXPECT_EQ(wxString(typed), host->panes[1].path);
    EXPECT_EQ("z", Line(1, 1));
    EXPECT_EQ(0, modes->m_bSame12);
}

} // namespace
