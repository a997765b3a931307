/*
 * Exercises a text comparison controller against a scripted host and real files in a temporary
 * directory: merging lines, saving merged panes, undo bookkeeping and command availability. The
 * fixture writes two files, opens them, converts them into slots 0 and 1 and lets Init tie them to
 * a result before undo is set up. A typical test then merges a line, queues the dialog's answer,
 * calls OnMSave and compares the disk, the merge counters, the undo store and the host's records.
 * Answers have to be queued first, because the save consumes them while it runs. The later tests
 * build their own host and controller.
 */
#include "textcompare/CTextModes.h"

#include "services/zdxResult.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CMergeRows.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/TextModesHostFake.h"
#include "textcompare/TextModesPaneFiles.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <sys/stat.h>

namespace {

class CTextModesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        left = dir.File("left.txt");
        right = dir.File("right.txt");
        TempDir::WriteFile(left, "a\nL\nc\n");
        TempDir::WriteFile(right, "a\nR\nc\n");
        Open(1, left);
        Open(2, right);
        modes.m_pResult12 = new zdxResult(&host);
        // Slots count from 0 and panes from 1, so pane 1 fills slot 0 and pane 2 slot 1. The
        // conversions come before Init, which ties the converted tables together.
        for (int slot : {0, 1})
            ASSERT_EQ(0, modes.m_pTextWrapper->UTF8_Convertor(
                             static_cast<unsigned char>(slot),
                             slot ? modes.m_pFile2 : modes.m_pFile1, nullptr));
        modes.m_pTextWrapper->Init(modes.m_pResult12, nullptr, modes.m_pFile1, modes.m_pFile2,
                                   nullptr);
        ASSERT_TRUE(modes.m_pTextWrapper->GetInited());
        modes.InitUndoRedo();
        // No comparison runs here to count the lines, so the three lines of each file are entered
        // by hand.
        modes.m_nLines1 = modes.m_nLines2 = 3;
    }
    // Works for panes 1 and 2: any other number would set the flag of pane 2.
    void Open(int pane, const std::string& path)
    {
        OpenPaneFile(host, modes, pane, path);
        (pane == 1 ? modes.m_bHasFile1 : modes.m_bHasFile2) = 1;
    }
    // Merges line 2 of the other pane over line 2 of pane (1 or 2), as a block merge.
    void MergeLineInto(int pane)
    {
        // SetMerge3Mode makes the list of the active pair, so the pair has to be chosen before it.
        modes.m_nActivePair = 1;
        modes.SetMerge3Mode();
        CMerge3Mode* list = modes.GetMerge3Mode(1);
        // Converted: source line 2, destination bounds (1, 3).
        list->AddSourceLines(0, pane == 2 ? 1 : 2, pane == 2 ? 3 : 2, pane == 2 ? 2 : 1,
                             pane == 2 ? 2 : 3, 1, 0, "", 0, 0);
        // The first two bounds belong to pane 2 and the next two to pane 1, whichever way the
        // merge goes. Into pane 2 they are (1, 3) and (2, 2), into pane 1 (2, 2) and (1, 3). The
        // direction has to agree with them: 1 copies pane 1 over pane 2.
        list->SetLeftToRight(pane == 2 ? 1 : 0);
        ASSERT_EQ(1, list->MergeFiles(0));
        // Marks the pair as having merges to take back. The save tests expect the mark to go with
        // the pair's last merge and to stay while one is left.
        list->SetToOrigin(1);
        // Some tests call this helper twice for the same pair, so the list is reset after use.
        list->reset();
    }
    // The save-merge dialog answers OK, with the ticks given (-1 keeps a tick).
    void DialogOk(int tick1 = -1, int tick2 = -1, wxString name2 = wxString())
    {
        // Captures by value, because the answer runs during OnMSave, long after this function and
        // its parameters are gone.
        host.saveMergeAnswers.push_back([=](stSaveMergeChoice& choice) {
            if (tick1 >= 0)
                choice.files[0].checked = tick1 != 0;
            if (tick2 >= 0)
                choice.files[1].checked = tick2 != 0;
            // An empty name means that the proposed one is kept.
            if (!name2.empty())
                choice.files[1].name = name2;
            return true;
        });
    }

    // The order of these members matters: the host is built from the directory's path and the
    // controller from the host's address. Destruction runs the other way, so the controller goes
    // before the host it points to.
    TempDir dir;
    ScriptedPrompts prompts;
    TextModesHostFake host{3, wxString(dir.Path())};
    CTextModes modes{&host, 0};
    std::string left, right;
};

TEST_F(CTextModesTest, MergesCountPerSlotAndMakeTheSaveCommandAvailable)
{
    EXPECT_FALSE(modes.OnUpdateMSave());
    MergeLineInto(2);
    EXPECT_EQ(1, modes.m_nMerged2Of12);
    // Pair 1 is the active one, and argument 0 is answered with its count. Left to right counts
    // for pane 2, right to left for pane 1.
    EXPECT_EQ(1, modes.GetLRUndo(0));
    EXPECT_EQ(0, modes.GetRLUndo(1));
    EXPECT_EQ(1, modes.m_bUndo12);
    EXPECT_EQ(1, modes.TestUndoEnable());
    EXPECT_EQ(1, host.editMarkers);
    EXPECT_TRUE(modes.OnUpdateMSave());
    // The value comes first and the pair second. There is no pair 3, and asking for it gives 0.
    modes.SetRLUndo(4, 1);
    EXPECT_EQ(4, modes.m_nMerged1);
    EXPECT_EQ(0, modes.GetLRUndo(3));
}

TEST_F(CTextModesTest, SavingAMergedPaneReplacesItsFileAndForgetsItsMerges)
{
    // With the usual umask a new file gets 0644, so finding 0640 after the save shows that the old
    // file's bits were carried over.
    ASSERT_EQ(0, ::chmod(right.c_str(), 0640));
    MergeLineInto(2);
    DialogOk();
    modes.OnMSave(0);
    ASSERT_EQ(1u, host.dialogs.size());
    // The dialog opens with ticks on the panes that have merges: pane 1 was only the source, so it
    // starts without one.
    EXPECT_FALSE(host.dialogs[0].files[0].checked);
    EXPECT_TRUE(host.dialogs[0].files[1].checked);
    EXPECT_EQ("a\nL\nc\n", TempDir::ReadFile(right));
    EXPECT_FALSE(TempDir::Exists(right + ".SBK"));
    struct stat status;
    ASSERT_EQ(0, ::stat(right.c_str(), &status));
    // The mask drops the file type, which st_mode holds together with the permission bits.
    EXPECT_EQ(0640u, status.st_mode & 07777);
    EXPECT_EQ(0, modes.m_nMerged2Of12);
    EXPECT_EQ(0, modes.m_bUndo12);
    EXPECT_EQ(0, modes.GetUndoStore()->Count());
    EXPECT_EQ(0, modes.GetMerge3Mode(1)->GetToOrigin());
    EXPECT_TRUE(host.savedSinceLastMerge);
    // Uploads are recorded by pane number, 2 here, not by the slot number 1.
    EXPECT_EQ(std::vector<int>{2}, host.uploads);
    EXPECT_GE(host.dateChecks, 1);
    EXPECT_FALSE(modes.OnUpdateMSave());
}

// A failed write keeps the pane's merges and name, and nothing is uploaded.
TEST_F(CTextModesTest, AFailedSaveKeepsThePendingMerges)
{
    MergeLineInto(2);
    wxLogNull quiet;
    // A regular file cannot hold other files, so this write fails for every user, even for root,
    // whom permission bits would not stop.
    const wxString impossible = wxString(left) + wxS("/inside.txt"); // below a file
    DialogOk(-1, -1, impossible);
    modes.OnMSave(0);
    EXPECT_EQ("a\nR\nc\n", TempDir::ReadFile(right));
    EXPECT_EQ(1, modes.m_nMerged2Of12);
    EXPECT_EQ(1, modes.m_bUndo12);
    EXPECT_EQ(1, modes.GetUndoStore()->Count());
    EXPECT_EQ(1, modes.GetMerge3Mode(1)->GetToOrigin());
    EXPECT_TRUE(host.uploads.empty());
    EXPECT_FALSE(host.savedSinceLastMerge);
    // The name typed in the dialog is taken over by the pane only after a successful write.
    EXPECT_EQ(wxString(right), host.panes[1].path);
    EXPECT_TRUE(modes.OnUpdateMSave());
}

struct OnePaneCase
{
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    int savedPane;
};

class CTextModesSaveOne : public CTextModesTest, public ::testing::WithParamInterface<OnePaneCase>
{
};

// Saving one pane forgets neither the other pane's merge count nor its undo record.
TEST_P(CTextModesSaveOne, KeepsTheOtherPanesMerges)
{
    const int saved = GetParam().savedPane;
    // Swaps 1 and 2.
    const int other = 3 - saved;
    // The order decides the texts expected below. The first merge puts R into pane 1, so the
    // second copies that R, not L, over pane 2. Both tables now hold a, R, c, while the files
    // still hold L and R. Saving pane 1 thus changes its file, and saving pane 2 writes the text
    // it already had.
    MergeLineInto(1);
    MergeLineInto(2);
    // The comparisons become 0 or 1, never -1, so both ticks are set outright.
    DialogOk(saved == 1, saved == 2);
    modes.OnMSave(0);
    const int& savedCount = saved == 1 ? modes.m_nMerged1 : modes.m_nMerged2Of12;
    const int& otherCount = other == 1 ? modes.m_nMerged1 : modes.m_nMerged2Of12;
    EXPECT_EQ(0, savedCount);
    EXPECT_EQ(1, otherCount);
    ASSERT_EQ(1, modes.GetUndoStore()->Count());
    // A record's frame is the slot that was merged into, 0 for pane 1 and 1 for pane 2. It tells
    // which of the two records survived.
    EXPECT_EQ(other == 1 ? 0 : 1, modes.GetUndoStore()->GetFrame());
    EXPECT_EQ(1, modes.m_bUndo12);
    EXPECT_EQ(1, modes.GetMerge3Mode(1)->GetToOrigin());
    EXPECT_EQ("a\nR\nc\n", TempDir::ReadFile(saved == 1 ? left : right));
    EXPECT_EQ(other == 1 ? "a\nL\nc\n" : "a\nR\nc\n", TempDir::ReadFile(other == 1 ? left : right));
    EXPECT_TRUE(modes.OnUpdateMSave());
}

INSTANTIATE_TEST_SUITE_P(Cases, CTextModesSaveOne,
                         ::testing::Values(OnePaneCase{"Pane1", 1}, OnePaneCase{"Pane2", 2}),
                         [](const ::testing::TestParamInfo<OnePaneCase>& info) {
                             return std::string(info.param.name);
                         });

// A read-only target is asked about and keeps its permission bits.
TEST_F(CTextModesTest, AReadOnlyTargetIsAskedAboutAndStaysReadOnly)
{
    ASSERT_EQ(0, ::chmod(right.c_str(), 0444));
    MergeLineInto(2);
    DialogOk();
    prompts.AnswerBox(zdxANSWER_YES);
    modes.OnMSave(0);
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxS("Overwrite the file:\n") + wxString(right), prompts.boxes[0].text);
    EXPECT_EQ("a\nL\nc\n", TempDir::ReadFile(right));
    struct stat status;
    ASSERT_EQ(0, ::stat(right.c_str(), &status));
    // The text was replaced although the bits never allowed writing, so they must be the same
    // after the save as before.
    EXPECT_EQ(0444u, status.st_mode & 07777);
}

TEST_F(CTextModesTest, DecliningTheOverwriteTurnsIntoSaveAs)
{
    ASSERT_EQ(0, ::chmod(right.c_str(), 0444));
    MergeLineInto(2);
    DialogOk();
    prompts.AnswerBox(zdxANSWER_NO);
    // Set beforehand so that the check for false below proves that the way into save-as resets it.
    host.compareRunning = true;
    modes.OnMSave(0);
    EXPECT_EQ("a\nR\nc\n", TempDir::ReadFile(right));
    EXPECT_EQ(std::vector<int>{2}, host.saveAs);
    EXPECT_EQ(2, modes.m_nActivePane);
    EXPECT_FALSE(host.compareRunning);
    EXPECT_EQ(1, host.invalidations);
    // The host just notes the save-as request and writes nothing, so the merge is still pending.
    EXPECT_EQ(1, modes.m_nMerged2Of12);
}

TEST_F(CTextModesTest, WritableFilesAreNotAskedAbout)
{
    // The odd start value shows that the flag is written even when no question is asked.
    int declined = 7;
    EXPECT_FALSE(modes.SkipReadOnly3Mode(wxString(right), &declined));
    EXPECT_EQ(0, declined);
    // A missing file and an empty name count as writable, and the flag's pointer may be null.
    EXPECT_FALSE(modes.SkipReadOnly3Mode(wxString(dir.File("missing")), nullptr));
    EXPECT_FALSE(modes.SkipReadOnly3Mode(wxString(), nullptr));
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(CTextModesTest, CancellingTheDialogSavesNothing)
{
    MergeLineInto(2);
    host.saveMergeAnswers.push_back([](stSaveMergeChoice&) { return false; });
    modes.OnMSave(0);
    EXPECT_EQ("a\nR\nc\n", TempDir::ReadFile(right));
    EXPECT_EQ(1, modes.m_nMerged2Of12);
}

TEST_F(CTextModesTest, RemoteCopiesAreSavedWithoutTheDialogAndUploaded)
{
    host.panes[1].remote = true;
    host.panes[1].remotePath = wxS("sftp://host/right.txt");
    MergeLineInto(2);
    // The result is a bit mask with bit n - 1 for pane n, so pane 2 alone gives 2.
    EXPECT_EQ(2, modes.NeedToSaveFTPMergedFiles());
    // Argument 1 saves without the dialog, where 0 would open it.
    modes.OnMSave(1);
    EXPECT_TRUE(host.dialogs.empty());
    EXPECT_EQ("a\nL\nc\n", TempDir::ReadFile(right));
    EXPECT_EQ(std::vector<int>{2}, host.uploads);
    EXPECT_EQ(0, modes.NeedToSaveFTPMergedFiles());
}

TEST_F(CTextModesTest, NothingHappensWithoutTheView)
{
    MergeLineInto(2);
    host.hasViews = false;
    modes.OnMSave(0);
    EXPECT_TRUE(host.dialogs.empty());
    // The merge above left a record in the store, so the zeros and the null come from the absent
    // view, not from an empty store.
    stUndoRedoData record;
    EXPECT_EQ(0, modes.SetUndoRedo(record));
    EXPECT_EQ(0, modes.GetUndoRedo(record));
    EXPECT_EQ(nullptr, modes.PeekUndoRedo());
}

// Flags of both pairs and the status byte they should give. A pair's trivial flag hides its same
// flag, and the bits of pair 2 are those of pair 1 shifted left by one.
struct StatusCase
{
    int threeWay, same12, trivial12, unreadable12, same23, trivial23, unreadable23;
    unsigned char bits;
};

class CTextModesStatus : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(CTextModesStatus, Bits)
{
    const StatusCase& c = GetParam();
    TextModesHostFake host;
    CTextModes modes(&host, c.threeWay);
    modes.m_bSame12 = c.same12;
    modes.m_bTrivial12 = c.trivial12;
    modes.m_bUnreadable12 = c.unreadable12;
    modes.m_bSame23 = c.same23;
    modes.m_bTrivial23 = c.trivial23;
    modes.m_bUnreadable23 = c.unreadable23;
    EXPECT_EQ(c.bits, modes.GetStatusBarSet());
}

// In the first two cases the flags of pair 2 are set but ignored, as there are two panes. Same and
// unreadable give 5 for pair 1 and 10 for pair 2. Trivial gives 16 and 32, which add up to 48 in
// the last case, even though same23 is 0 there.
INSTANTIATE_TEST_SUITE_P(Cases, CTextModesStatus,
                         ::testing::Values(StatusCase{0, 1, 1, 0, 1, 1, 0, 16},
                                           StatusCase{0, 1, 0, 1, 1, 1, 1, 5},
                                           StatusCase{1, 0, 0, 0, 1, 0, 1, 10},
                                           StatusCase{1, 1, 1, 0, 0, 1, 0, 48}));

TEST(CTextModesQueries, PrintPasteNavigationAndBrowser)
{
    TextModesHostFake host(4);
    CTextModes modes(&host, 1);
    modes.m_bHasFile1 = modes.m_bHasFile2 = 1;
    modes.m_nLines1 = 5;
    modes.m_nLines2 = 0;
    EXPECT_EQ(1, modes.OnUpdatePrintPreview(1));
    EXPECT_EQ(0, modes.OnUpdatePrintPreview(2));
    EXPECT_EQ(0, modes.OnUpdatePrintPreview(4));
    EXPECT_EQ(0, modes.OnUpdatePrintPreview(6));
    // Lines in pane 2 are enough to turn 4 on, while 5 stays off with pane 3 still lacking a file.
    modes.m_nLines2 = 3;
    EXPECT_EQ(1, modes.OnUpdatePrintPreview(4));
    EXPECT_EQ(0, modes.OnUpdatePrintPreview(5));
    host.compareRunning = true;
    EXPECT_EQ(0, modes.OnUpdatePrintPreview(1));
    host.compareRunning = false;

    modes.m_nActivePane = 0;
    EXPECT_EQ(1, modes.GetPasteEnabled(0));
    EXPECT_EQ(0, modes.GetPasteEnabled(1));
    modes.m_nActivePane = 2;
    // Pane 2 belongs to both pairs, so the active pair decides which active line counts. Here it
    // is that of pair 2, and -1 means that no line is active.
    modes.m_nActivePair = 2;
    modes.m_nActiveLine23 = -1;
    EXPECT_EQ(0, modes.GetPasteEnabled(1));
    modes.m_nActiveLine23 = 4;
    EXPECT_EQ(1, modes.GetPasteEnabled(1));
    modes.m_nActivePane = 3;
    EXPECT_EQ(1, modes.GetPasteEnabled(1)); // pane 3 has no file

    // Indexed by pane, then by direction: pane 2 has reached the end in direction 1 and can still
    // move in direction 0. Without an active pane neither is offered.
    modes.m_nEndOfNavigation[2][1] = 1;
    modes.m_nActivePane = 2;
    EXPECT_EQ(0, modes.GetNextPrevEnabledDIFF(1));
    EXPECT_EQ(1, modes.GetNextPrevEnabledDIFF(0));
    modes.m_nActivePane = 0;
    EXPECT_EQ(0, modes.GetNextPrevEnabledDIFF(0));

    // Starts at 0 so that the 1 found below can only come from the call.
    int pane = 0;
    modes.m_nActivePane = 1;
    EXPECT_EQ(1, modes.IsActiveWindowHasBrowser(1, pane));
    EXPECT_EQ(1, pane);
    pane = 3;
    EXPECT_EQ(0, modes.IsActiveWindowHasBrowser(7, pane));
}

TEST(CTextModesQueries, SaversNeedBothPanesWithLines)
{
    TextModesHostFake host(3);
    CTextModes modes(&host, 0);
    modes.m_bHasFile1 = modes.m_bHasFile2 = 1;
    modes.m_nLines1 = 2;
    EXPECT_FALSE(modes.OnUpdateSavers());
    modes.m_nLines2 = 2;
    EXPECT_TRUE(modes.OnUpdateSavers());
    host.compareRunning = true;
    EXPECT_FALSE(modes.OnUpdateSavers());
}

TEST(CTextModesQueries, RemotePanesWithChanges)
{
    TextModesHostFake host(4);
    CTextModes modes(&host, 1);
    host.panes[0].remote = host.panes[2].remote = true;
    EXPECT_EQ(0, modes.NeedToSaveFTPMergedFiles());
    // Pane 3 has no merge count here. Its bit comes from this mask, which goes by slot: 8 is 1 <<
    // 3, and slot 3 holds pane 3. With pane 1's count that makes 1 + 4 = 5.
    host.undoFrames = 8;
    modes.m_nMerged1 = 1;
    modes.m_nMerged2Of23 = 1; // pane 2 is local
    EXPECT_EQ(5, modes.NeedToSaveFTPMergedFiles());
}

TEST(CTextModesQueries, MergeListsFollowTheActivePair)
{
    TextModesHostFake host(4);
    CTextModes modes(&host, 1);
    EXPECT_EQ(nullptr, modes.GetMerge3Mode(0));
    modes.SetMerge3Mode();
    modes.m_nActivePair = 2;
    modes.SetMerge3Mode();
    // Argument 0 follows the active pair, now 2, while 1 still reaches the list made earlier.
    ASSERT_NE(nullptr, modes.GetMerge3Mode(0));
    EXPECT_EQ(2, modes.GetMerge3Mode(0)->GetViewMode());
    EXPECT_EQ(1, modes.GetMerge3Mode(1)->GetViewMode());
    EXPECT_EQ(nullptr, modes.GetMerge3Mode(3));
}

} // namespace

namespace {

// Saving pane 2 of a 3-way comparison keeps the unsaved merges of panes 1 and 3.
TEST(CTextModesThreeWay, SavingTheMiddlePaneKeepsTheOuterPanesMerges)
{
    TempDir dir;
    ScriptedPrompts prompts;
    TextModesHostFake host(4, wxString(dir.Path()));
    CTextModes modes(&host, 1);
    for (int pane = 1; pane <= 3; ++pane) {
        const std::string path = dir.File("f" + std::to_string(pane) + ".txt");
        TempDir::WriteFile(path, "same\npane " + std::to_string(pane) + "\n");
        OpenPaneFile(host, modes, pane, path);
        host.rowHost.files[pane - 1] = true;
    }
    ASSERT_EQ(0, modes.m_pTextWrapper->UTF8_Convertor(0, modes.m_pFile1, nullptr));
    ASSERT_EQ(0, modes.m_pTextWrapper->UTF8_Convertor(1, modes.m_pFile2, nullptr));
    std::vector<std::string> unused;
    // Pane 2 takes part in both pairs and has a table for each, slots 1 and 2. Slot 1 has to be
    // converted before it can be cloned, and pane 3 goes to slot 3.
    modes.m_pTextWrapper->CloneData(1, 2, false, unused);
    ASSERT_EQ(0, modes.m_pTextWrapper->UTF8_Convertor(3, modes.m_pFile3, nullptr));
    modes.m_pResult12 = new zdxResult(&host);
    modes.m_pResult23 = new zdxResult(&host);
    modes.m_pTextWrapper->Init(modes.m_pResult12, modes.m_pResult23, modes.m_pFile1, modes.m_pFile2,
                               modes.m_pFile3);
    ASSERT_TRUE(modes.m_pTextWrapper->GetInited());
    modes.m_bHasFile1 = modes.m_bHasFile2 = modes.m_bHasFile3 = 1;
    // The counts are set by hand and no line is merged, so the save is expected to write pane 2's
    // text unchanged.
    modes.m_nMerged1 = 1;
    modes.m_nMerged2Of23 = 1;
    modes.m_nMerged3 = 1;
    host.saveMergeAnswers.push_back([](stSaveMergeChoice& choice) {
        // Each pane has a count, so the dialog has to open with three ticks; the answer then
        // removes the outer two.
        EXPECT_TRUE(choice.files[0].checked && choice.files[1].checked && choice.files[2].checked);
        choice.files[0].checked = choice.files[2].checked = false;
        return true;
    });
    modes.OnMSave(0);
    EXPECT_EQ(0, modes.m_nMerged2Of23);
    EXPECT_EQ(1, modes.m_nMerged1);
    EXPECT_EQ(1, modes.m_nMerged3);
    EXPECT_EQ(std::vector<int>{2}, host.uploads);
    EXPECT_EQ("same\npane 2\n", TempDir::ReadFile(dir.File("f2.txt")));
}

} // namespace

namespace {

// A block merge from rows of the real layout: the changed line of pane 1 replaces that
// of pane 2, and one undo brings pane 2's line back.
TEST(CTextModesLayout, ABlockOfTheLaidOutRowsIsMergedAndUndone)
{
    TempDir dir;
    ScriptedPrompts prompts;
    TextModesHostFake host(3, wxString(dir.Path()));
    CTextModes modes(&host, 0);
    const std::string texts[2] = {"a\nX\nd\n", "a\nb\nd\n"};
    for (int pane : {1, 2}) {
        const std::string path = dir.File("p" + std::to_string(pane) + ".txt");
        TempDir::WriteFile(path, texts[pane - 1]);
        ASSERT_EQ(0, modes.m_pTextWrapper->UTF8_Convertor(static_cast<unsigned char>(pane - 1),
                                                          OpenPaneFile(host, modes, pane, path),
                                                          nullptr));
    }
    modes.m_pResult12 = new zdxResult(&host);
    change_info block;
    block.m_first0 = block.m_last0 = block.m_first1 = block.m_last1 = 2;
    block.m_kind = 'c';
    ASSERT_TRUE(modes.m_pResult12->AddNodeToCurrent(&block));
    host.rowHost.pair1 = modes.m_pResult12;
    modes.m_pTextWrapper->Init(modes.m_pResult12, nullptr, modes.m_pFile1, modes.m_pFile2, nullptr);
    ASSERT_TRUE(modes.m_pTextWrapper->GetInited());
    // Built after Init and after the host got the result, since the rows are laid out from both.
    CMergeRows rows(*modes.m_pTextWrapper->GetMemoryStore(), host);
    ASSERT_EQ(1, rows.GetDiff(0, 2));
    ASSERT_EQ(0, rows.GetDiff(1, 3));

    const unsigned lines = modes.m_pTextWrapper->GetRealCount(1);
    modes.SetMerge3Mode();
    CMerge3Mode* list = modes.GetMerge3Mode(1);
    // These are row numbers of the layout, not converted lines as in MergeLineInto. ConvertToReal
    // therefore has to run before MergeFiles.
    list->AddSourceLines(0, 2, 2, 2, 2, 1, 0, "", 0, 0);
    list->SetLeftToRight(1);
    ASSERT_EQ(1, list->ConvertToReal(0, rows));
    list->sort();
    ASSERT_EQ(1, list->MergeFiles(0));
    list->reset();
    const LineTableItem* head = modes.m_pTextWrapper->GetLineTable(1);
    ASSERT_NE(nullptr, head);
    ASSERT_NE(nullptr, head->next->next);
    EXPECT_EQ("X\n", std::string(head->next->next->text, head->next->next->length));
    EXPECT_EQ(1, modes.m_nMerged2Of12);

    int row = 0;
    unsigned char slot = 0, kind = 0;
    ASSERT_EQ(1, list->MakeUndoRedo(&row, slot, kind, wxS("zd_"), wxS("bak")));
    // Fetched again, so that the check looks at the table as the undo left it.
    head = modes.m_pTextWrapper->GetLineTable(1);
    EXPECT_EQ("b\n", std::string(head->next->next->text, head->next->next->length));
    EXPECT_EQ(lines, modes.m_pTextWrapper->GetRealCount(1));
}

} // namespace
