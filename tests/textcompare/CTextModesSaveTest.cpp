// Saving panes of a text comparison: the reload of the panes after the save command,
// saving a pane under a name, the save questions before a close and the uploads of
// changed remote copies. Files on disk, real comparisons through the compare worker.
#include "files/TypedPath.h"

#include "textcompare/CTextModesLoadFakes.h"

#include "services/zdxResult.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CUndoRedo.h"
#include "textmodel/CText3ModeResultWrapper.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <sys/stat.h>

namespace {

constexpr const char* k_save_left = "a\nL\nc\n";
constexpr const char* k_save_right = "a\nR\nc\n";

unsigned Mode(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class CTextModesSaveTest : public TextModesLoadFixture
{
protected:
    // Loads the two (three) texts and compares them.
    void Start(const char* first, const char* second, const char* third = nullptr)
    {
        Build(third ? 1 : 0);
        left = Write("left.txt", first);
        right = Write("right.txt", second);
        ASSERT_EQ(1, Load(1, left));
        ASSERT_EQ(1, Load(2, right));
        if (third) {
            other = Write("third.txt", third);
            ASSERT_EQ(1, Load(3, other));
            modes->m_nActivePair = 1;
            modes->m_nActivePane = 1;
        }
        Compare();
        ASSERT_TRUE(modes->m_pTextWrapper->GetInited());
    }
    // Merges line 2 of the other pane of pair 1 over line 2 of pane 1 or 2.
    void MergeLineInto(int pane)
    {
        modes->m_nActivePair = 1;
        modes->SetMerge3Mode();
        CMerge3Mode* list = modes->GetMerge3Mode(1);
        list->AddSourceLines(0, pane == 2 ? 1 : 2, pane == 2 ? 3 : 2, pane == 2 ? 2 : 1,
                             pane == 2 ? 2 : 3, 1, 0, "", 0, 0);
        list->SetLeftToRight(pane == 2 ? 1 : 0);
        ASSERT_EQ(1, list->MergeFiles(0));
        list->SetToOrigin(1);
        list->reset();
    }
    // The save-merge dialog answers OK with the ticks given (-1 keeps one) and names.
    void DialogOk(int tick1, int tick2, wxString name1 = wxString(), wxString name2 = wxString())
    {
        host->saveMergeAnswers.push_back([=](stSaveMergeChoice& choice) {
            if (tick1 >= 0)
                choice.files[0].checked = tick1 != 0;
            if (tick2 >= 0)
                choice.files[1].checked = tick2 != 0;
            if (!name1.empty())
                choice.files[0].name = name1;
            if (!name2.empty())
                choice.files[1].name = name2;
            return true;
        });
    }
    // The undo records of a slot in the store.
    int UndoRecordsOf(int slot)
    {
        CUndoRedo* store = modes->GetUndoStore();
        return store && store->IsMerged(slot <= 1 ? 1 : 2) ? 1 : 0;
    }

    std::string left, right, other;
};

// --- the reload after the save command

TEST_F(CTextModesSaveTest, SavedPanesAreReadAgainAndCompared)
{
    Start(k_save_left, k_save_right);
    MergeLineInto(2);
    DialogOk(-1, -1);
    RunCompare([&] { modes->OnMSave(0); });
    EXPECT_EQ(k_save_left, TempDir::ReadFile(right));
    EXPECT_EQ(1, modes->m_bSame12);
    EXPECT_EQ("L", Line(1, 2));
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_TRUE(host->savedSinceLastMerge);
    EXPECT_FALSE(modes->OnUpdateMSave());
    EXPECT_EQ(1, host->focusRemembered) << "the reading again comes back to the merge";
}

// A save asked for before a pane takes another reading reads nothing again itself: the
// comparison that follows is of what the pane shows next, and keeps no place of the
// merge to come back to.
TEST_F(CTextModesSaveTest, ASaveBeforeAPaneIsReadAgainKeepsNoPlaceToComeBackTo)
{
    Start(k_save_left, k_save_right);
    MergeLineInto(2);
    prompts.AnswerBox(zdxANSWER_YES);
    DialogOk(-1, -1);
    RunCompare([&] { modes->ChangeCode(2, 1, 1); });
    EXPECT_EQ(k_save_left, TempDir::ReadFile(right)) << "not saved";
    EXPECT_EQ(0, host->focusRemembered);
}

// After a save, an accept-all into pane 2 is a merge since that save: the next save
// offers pane 2 again and writes it.
TEST_F(CTextModesSaveTest, AnAcceptAllIntoPaneTwoAfterASaveIsSavedToo)
{
    Start(k_save_left, k_save_right, "a\nT\nc\n");
    MergeLineInto(2);
    DialogOk(-1, -1);
    RunCompare([&] { modes->OnMSave(0); });
    ASSERT_EQ(k_save_left, TempDir::ReadFile(right));
    ASSERT_TRUE(host->savedSinceLastMerge);

    modes->m_nActivePair = 2;
    modes->m_nActivePane = 3;
    prompts.AnswerBoxEx(zdxANSWER_YES);
    RunCompare([&] { EXPECT_EQ(1, modes->AcceptAll(0)); });
    ASSERT_TRUE(modes->OnUpdateMSave());
    DialogOk(-1, -1);
    RunCompare([&] { modes->OnMSave(0); });
    EXPECT_EQ("a\nT\nc\n", TempDir::ReadFile(right));
}

// Saved under a new name: the pane then shows and compares the new file, which takes
// the permission bits of the file it was saved from; the old file stays as it was.
TEST_F(CTextModesSaveTest, APaneSavedUnderANewNameShowsTheNewFile)
{
    Start(k_save_left, k_save_right);
    ASSERT_EQ(0, ::chmod(right.c_str(), 0640));
    MergeLineInto(2);
    const std::string renamed = dir.File("renamed.txt");
    DialogOk(-1, -1, wxString(), wxString(renamed));
    RunCompare([&] { modes->OnMSave(0); });
    EXPECT_EQ(k_save_right, TempDir::ReadFile(right));
    EXPECT_EQ(k_save_left, TempDir::ReadFile(renamed));
    EXPECT_EQ(0640u, Mode(renamed));
    EXPECT_EQ(wxString(renamed), host->panes[1].path);
    EXPECT_EQ(wxString(renamed), modes->m_pFile2->GetFilePath());
    EXPECT_EQ(wxString(renamed), load->boxes[1].shown);
    EXPECT_EQ(1, modes->m_bSame12);
}

// Reading the files again forgets every pane's merges; a pane that was not saved
// (its write failed, or its tick was taken off) keeps its merges and nothing is read
// again.
struct KeptCase
{
    const char* name;
    bool failPane1; // else pane 1 is not ticked
};

class CTextModesSaveKeeps : public CTextModesSaveTest,
                            public ::testing::WithParamInterface<KeptCase>
{
};

TEST_P(CTextModesSaveKeeps, AnUnsavedPaneKeepsItsMergesAndIsNotReadAgain)
{
    Start(k_save_left, k_save_right);
    MergeLineInto(1);
    MergeLineInto(2);
    wxLogNull quiet;
    if (GetParam().failPane1)
        DialogOk(1, 1, wxString(right) + wxS("/below-a-file.txt"));
    else
        DialogOk(0, 1);
    modes->OnMSave(0);
    EXPECT_FALSE(host->compareRunning); // no comparison was started
    EXPECT_EQ(k_save_left, TempDir::ReadFile(left));
    EXPECT_EQ(1, modes->m_nMerged1);
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_EQ("R", Line(0, 2)); // pane 1's merged line is still there
    EXPECT_EQ(wxString(left), host->panes[0].path);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(modes->OnUpdateMSave());
}

INSTANTIATE_TEST_SUITE_P(Cases, CTextModesSaveKeeps,
                         ::testing::Values(KeptCase{"FailedWrite", true},
                                           KeptCase{"NotTicked", false}),
                         [](const ::testing::TestParamInfo<KeptCase>& info) {
                             return std::string(info.param.name);
                         });

// What the save dialog ticks: every pane that holds unsaved merges, also after another
// pane was saved on its own (2-way and 3-way).
class CTextModesSaveOffers : public CTextModesSaveTest,
                             public ::testing::WithParamInterface<const char*>
{
protected:
    // The ticks the save dialog is opened with; it is then cancelled.
    std::vector<bool> OfferedTicks()
    {
        std::vector<bool> ticks;
        host->saveMergeAnswers.push_back([&](stSaveMergeChoice& choice) {
            for (const stSaveMergeFile& file : choice.files)
                ticks.push_back(file.checked);
            return false;
        });
        modes->OnMSave(0);
        return ticks;
    }
};

TEST_P(CTextModesSaveOffers, AMiddleFileWithMergesStaysTickedAfterAnotherPaneIsSaved)
{
    Start(k_save_left, k_save_right, GetParam());
    MergeLineInto(1);
    MergeLineInto(2);
    DialogOk(1, 0); // pane 1 alone is saved
    modes->OnMSave(0);
    ASSERT_EQ(k_save_right, TempDir::ReadFile(left));
    ASSERT_EQ(1, modes->m_nMerged2Of12);
    const std::vector<bool> ticks = OfferedTicks();
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_FALSE(ticks[0]);
    EXPECT_TRUE(ticks[1]);
}

// A pane ticked by hand is written whole: its merges and their undo records go with the
// save, so no undo can leave its table unlike its file without marking it.
TEST_P(CTextModesSaveOffers, APaneTickedByHandForgetsItsMergesWithTheSave)
{
    Start(k_save_left, k_save_right, GetParam());
    MergeLineInto(2);
    host->savedSinceLastMerge = true; // as after an earlier save of another pane
    DialogOk(-1, 1);
    // Nothing is left unsaved: the files are read again and compared.
    RunCompare([&] { modes->OnMSave(0); });
    ASSERT_EQ(k_save_left, TempDir::ReadFile(right));
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_EQ(0, UndoRecordsOf(1));
    modes->EditMergeUndoRedo(); // nothing left to take back
    EXPECT_FALSE(host->compareRunning);
    const int slot = GetParam() ? 2 : 1;
    EXPECT_EQ("L", Line(slot, 2)); // as the file holds it
    EXPECT_FALSE(modes->OnUpdateMSave());
}

INSTANTIATE_TEST_SUITE_P(TwoAndThreeWay, CTextModesSaveOffers,
                         ::testing::Values(nullptr, "a\nT\nc\n"));

TEST_F(CTextModesSaveTest, ARemoteCopyWaitingForItsUploadIsNotReadAgain)
{
    Start(k_save_left, k_save_right);
    host->panes[1].remote = true;
    host->panes[1].remotePath = wxS("sftp://host/right.txt");
    host->remoteUploadDone = 0;
    MergeLineInto(2);
    modes->OnMSave(1);
    EXPECT_TRUE(host->dialogs.empty());
    EXPECT_EQ(std::vector<int>{2}, host->uploads);
    EXPECT_EQ(k_save_left, TempDir::ReadFile(right));
    EXPECT_FALSE(host->compareRunning);
    EXPECT_FALSE(host->savedSinceLastMerge);
}

// Once the server took the copy, the pane is read again from it and compared, and it
// stays the server's file: its next save goes there too.
TEST_F(CTextModesSaveTest, ARemoteCopyTheServerTookIsComparedAgainAndStaysTheServers)
{
    Start(k_save_left, k_save_right);
    stTextPaneSession& ps = host->panes[1];
    ps.remote = true;
    ps.remotePath = wxS("sftp://host/right.txt");
    ps.remoteAccount = wxS("account");
    load->boxes[1].shown = ps.remotePath;
    host->remoteUploadDone = 1;
    MergeLineInto(2);
    RunCompare([&] { modes->OnMSave(1); });
    EXPECT_EQ(std::vector<int>{2}, host->uploads);
    EXPECT_EQ(k_save_left, TempDir::ReadFile(right));
    EXPECT_EQ(1, modes->m_bSame12);
    EXPECT_EQ("L", Line(1, 2));
    EXPECT_TRUE(ps.remote);
    EXPECT_EQ(wxString(right), ps.path);
    EXPECT_EQ(wxS("sftp://host/right.txt"), ps.remotePath);
    EXPECT_EQ(wxS("account"), ps.remoteAccount);
    EXPECT_EQ(wxS("sftp://host/right.txt"), load->boxes[1].shown);
}

// --- saving a pane under a name

TEST_F(CTextModesSaveTest, SaveAsWritesThePaneAndForgetsOnlyItsMerges)
{
    Start(k_save_left, k_save_right);
    ASSERT_EQ(0, ::chmod(left.c_str(), 0604));
    MergeLineInto(1);
    MergeLineInto(2);
    stTextPaneSession& ps = host->panes[0];
    ps.pasted = true;
    ps.pastedName = wxS("snippet");
    ps.urlDownload = true;
    ps.pageName = wxS("http://example.org/");
    ps.hasTitle = true;
    ps.title = wxS("title");
    host->undoFrames = 1 | 2;
    const int dates = host->dateChecks;
    const std::string target = dir.File("saved-as.txt");
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1,
              modes->SaveFileAs(ps.path, wxString(target), 1, status, &answer, true, false, false));
    EXPECT_EQ(k_save_right, TempDir::ReadFile(target));
    EXPECT_EQ(k_save_left, TempDir::ReadFile(left));
    EXPECT_EQ(0604u, Mode(target));
    EXPECT_EQ(wxString(target), ps.path);
    EXPECT_EQ(wxString(target), load->boxes[0].shown);
    EXPECT_EQ(0, modes->m_nMerged1);
    EXPECT_EQ(1, modes->m_nMerged2Of12);
    EXPECT_EQ(1, modes->m_bUndo12); // pane 2's merge can still be undone
    EXPECT_EQ(1, modes->GetUndoStore()->Count());
    EXPECT_EQ(1, modes->GetUndoStore()->GetFrame());
    EXPECT_EQ(2u, host->undoFrames);
    EXPECT_FALSE(ps.pasted || ps.urlDownload || ps.hasTitle);
    EXPECT_TRUE(ps.pastedName.empty() && ps.pageName.empty() && ps.title.empty());
    EXPECT_FALSE(host->changeChecksSuspended);
    EXPECT_EQ(dates + 1, host->dateChecks);
    EXPECT_TRUE(host->uploads.empty());
}

TEST_F(CTextModesSaveTest, SaveInPlaceReplacesTheFileAndKeepsItsBits)
{
    Start(k_save_left, k_save_right);
    ASSERT_EQ(0, ::chmod(right.c_str(), 0600));
    MergeLineInto(2);
    stTextPaneSession& ps = host->panes[1];
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1, modes->SaveFileAs(ps.path, ps.path, 2, status, &answer, true, false, false));
    EXPECT_EQ(k_save_left, TempDir::ReadFile(right));
    EXPECT_EQ(0600u, Mode(right));
    EXPECT_FALSE(TempDir::Exists(right + ".SBK"));
    EXPECT_EQ(wxString(right), ps.path);
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_EQ(0, modes->m_bUndo12);
}

// The new name must not stay in the pane's path after a failed write: the pane
// would then name a file that was never written.
TEST_F(CTextModesSaveTest, AFailedSaveAsAnswersCancelAndKeepsNameAndMerges)
{
    Start(k_save_left, k_save_right);
    MergeLineInto(1);
    wxLogNull quiet;
    stTextPaneSession& ps = host->panes[0];
    int status = 0;
    int answer = 0;
    host->changeChecksSuspended = false;
    EXPECT_EQ(0, modes->SaveFileAs(ps.path, wxString(right) + wxS("/x.txt"), 1, status, &answer,
                                   true, false, false));
    EXPECT_EQ(16, status);
    EXPECT_EQ(16, answer);
    EXPECT_EQ(wxString(left), ps.path);
    EXPECT_EQ(1, modes->m_nMerged1);
    EXPECT_EQ(1, modes->m_bUndo12);
    EXPECT_FALSE(host->changeChecksSuspended);
    EXPECT_EQ(0,
              modes->SaveFileAs(ps.path, wxString(right), 1, status, nullptr, true, false, false));
}

// Copying the old file's bytes when the pane has no lines would bring back lines the
// user removed.
TEST_F(CTextModesSaveTest, APaneWhoseLinesWereAllRemovedSavesAsAnEmptyFile)
{
    Start("only\n", "other\n");
    CText3ModeResultWrapper* store = modes->m_pTextWrapper->GetMemoryStore();
    ASSERT_NE(nullptr, store);
    // Every line goes, the empty last one included.
    while (store->GetLineTable(0)->next) {
        ASSERT_NE(nullptr, store->DeleteItemFromTable(0, 0, store->GetLineTable(0), false));
        store->RebuildLineIndex(0);
    }
    store->UpdateRealLineCount(0);
    ASSERT_EQ(0u, modes->GetTextFileSize(0));
    const std::string target = dir.File("emptied.txt");
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1, modes->SaveFileAs(host->panes[0].path, wxString(target), 1, status, &answer, true,
                                   false, false));
    EXPECT_EQ("", TempDir::ReadFile(target));
}

TEST_F(CTextModesSaveTest, AnUncomparedPaneIsCopiedUnderItsNewName)
{
    Build(0);
    left = Write("left.txt", k_save_left);
    ASSERT_EQ(1, Load(1, left));
    const std::string target = dir.File("copy.txt");
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1, modes->SaveFileAs(host->panes[0].path, wxString(target), 1, status, &answer, true,
                                   false, false));
    EXPECT_EQ(k_save_left, TempDir::ReadFile(target));
    EXPECT_EQ(wxString(target), host->panes[0].path);
}

// Saving onto a folder fails, says so and keeps the pane's name: for a pane never
// compared (its file is copied) and for one whose lines were all removed.
TEST_F(CTextModesSaveTest, AFolderAsTheNewNameIsRefusedAndSaid)
{
    Build(0);
    left = Write("left.txt", k_save_left);
    ASSERT_EQ(1, Load(1, left));
    const std::string folder = dir.File("sub");
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    int status = 0;
    int answer = 0;
    for (const std::string& target : {folder, folder + "/."}) {
        SCOPED_TRACE(target);
        host->errors.clear();
        EXPECT_EQ(0, modes->SaveFileAs(host->panes[0].path, wxString(target), 1, status, &answer,
                                       true, false, false));
        EXPECT_EQ(1u, host->errors.size());
        EXPECT_EQ(wxString(left), host->panes[0].path);
    }
    EXPECT_EQ(k_save_left, TempDir::ReadFile(left));
}

struct RemoteCase
{
    const char* name;
    bool dropRemote, noUpload;
    bool remoteAfter;
    int uploads;
};

class CTextModesSaveRemote : public CTextModesSaveTest,
                             public ::testing::WithParamInterface<RemoteCase>
{
};

TEST_P(CTextModesSaveRemote, ARemoteCopyIsUploadedOrBecomesLocal)
{
    const RemoteCase& c = GetParam();
    Start(k_save_left, k_save_right);
    stTextPaneSession& ps = host->panes[1];
    ps.remote = true;
    ps.remotePath = wxS("ftp://host/right.txt");
    ps.remoteAccount = wxS("account");
    load->boxes[1].shown = wxS("ftp://host/right.txt");
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1, modes->SaveFileAs(ps.path, wxString(dir.File("r2.txt")), 2, status, &answer, true,
                                   c.dropRemote, c.noUpload));
    EXPECT_EQ(c.remoteAfter, ps.remote);
    EXPECT_EQ(c.remoteAfter, !ps.remotePath.empty());
    EXPECT_EQ(c.remoteAfter, !ps.remoteAccount.empty());
    EXPECT_EQ(static_cast<std::size_t>(c.uploads), host->uploads.size());
    EXPECT_EQ(wxS("ftp://host/right.txt"), load->boxes[1].shown); // a remote pane's box stays
}

INSTANTIATE_TEST_SUITE_P(Cases, CTextModesSaveRemote,
                         ::testing::Values(RemoteCase{"Upload", false, false, true, 1},
                                           RemoteCase{"NoUpload", false, true, true, 0},
                                           RemoteCase{"DropRemote", true, false, false, 0}),
                         [](const ::testing::TestParamInfo<RemoteCase>& info) {
                             return std::string(info.param.name);
                         });

// A pane showing a document's text is never written, in place or under a new name: the
// reason is said and the pane keeps its document.
TEST_F(CTextModesSaveTest, ANonTextDocumentIsNotSaved)
{
    Start(k_save_left, k_save_right);
    stTextPaneSession& ps = host->panes[0];
    ps.nonText = 1;
    ps.nonTextName = wxString(dir.File("report.doc"));
    const std::string target = dir.File("report.txt");
    const std::string text = TempDir::ReadFile(std::string(ps.path.fn_str()));
    int status = 0;
    int answer = 0;
    for (const wxString& to : {wxString(target), ps.path}) {
        prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_EQ(0, modes->SaveFileAs(ps.path, to, 1, status, &answer, true, false, false));
        EXPECT_EQ(zdxANSWER_CANCEL, answer);
    }
    EXPECT_FALSE(TempDir::Exists(target));
    EXPECT_EQ(text, TempDir::ReadFile(std::string(ps.path.fn_str())));
    ASSERT_EQ(2u, prompts.boxes.size());
    EXPECT_NE(wxNOT_FOUND, prompts.boxes[0].text.Find(ps.nonTextName));
    EXPECT_NE(wxNOT_FOUND, prompts.boxes[0].text.Find("cannot be written back"));
    EXPECT_EQ(wxString(dir.File("report.doc")), ps.nonTextName);
}

// --- the save questions before a close

TEST_F(CTextModesSaveTest, ClosingAsksOnlyAboutChangedPanes)
{
    Start("a\n", "a\n", "a\n");
    modes->m_nMerged3 = 1;
    modes->m_nActivePair = 2;
    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_EQ(1, modes->TryToSaveFiles(0));
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_NE(wxNOT_FOUND, prompts.boxes[0].text.Find(wxString(other)));
    EXPECT_EQ(0, modes->m_nMerged3);
    modes->m_nMerged1 = 1;
    modes->m_nMerged2Of23 = 1;
    prompts.AnswerBox(zdxANSWER_CANCEL);
    modes->m_nActivePair = 1;
    EXPECT_EQ(0, modes->TryToSaveFiles(0));
    EXPECT_EQ(1, modes->m_nActivePair);
    EXPECT_EQ(2u, prompts.boxes.size()); // stopped at pane 1
    EXPECT_EQ(1, modes->m_nMerged2Of23);
}

// Yes to "Save changes?" about merges opens the save dialog at the pane's own file, and
// the merged text goes where the user picks (2-way and 3-way).
class CTextModesSaveOnClose : public CTextModesSaveTest,
                              public ::testing::WithParamInterface<const char*>
{
};

TEST_P(CTextModesSaveOnClose, YesSavesThePaneWhereTheSaveDialogSays)
{
    Start(k_save_left, k_save_right, GetParam());
    MergeLineInto(2);
    const std::string elsewhere = dir.File("picked.txt");
    load->saveAnswer = wxString(elsewhere);
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_EQ(1, modes->TryToSaveFiles(0));
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ("File '" + wxString(right) + "' has been changed. Do you want to save these changes?",
              prompts.boxes[0].text);
    ASSERT_EQ(1u, load->saveStarts.size());
    EXPECT_EQ(wxString(right), load->saveStarts[0]);
    EXPECT_EQ(k_save_left, TempDir::ReadFile(elsewhere));
    EXPECT_EQ(k_save_right, TempDir::ReadFile(right));
    EXPECT_EQ(k_save_left, TempDir::ReadFile(left));
    EXPECT_EQ(0, modes->m_nMerged2Of12);
}

INSTANTIATE_TEST_SUITE_P(TwoAndThreeWay, CTextModesSaveOnClose,
                         ::testing::Values(nullptr, "a\nT\nc\n"));

TEST_F(CTextModesSaveTest, ClosingTheProgramRunsTheRemoteChainFirst)
{
    Start(k_save_left, k_save_right);
    host->panes[0].remote = true;
    modes->m_nMerged1 = 1;
    host->chainCancels = true;
    EXPECT_EQ(0, modes->TryToSaveFiles(2));
    ASSERT_EQ(1u, host->chains.size());
    EXPECT_EQ(std::make_pair(1, 2), host->chains[0]);
    EXPECT_TRUE(prompts.boxes.empty());
    host->chainCancels = false;
    host->chainAnswer = 0;
    EXPECT_EQ(0, modes->TryToSaveFiles(2));
    EXPECT_EQ(1, modes->m_nMerged1);
}

// --- uploads of changed remote copies

class CTextModesSaveUpload : public CTextModesSaveTest
{
protected:
    void StartRemote()
    {
        Start(k_save_left, k_save_right);
        stTextPaneSession& ps = host->panes[1];
        ps.remote = true;
        ps.remotePath = wxS("sftp://host/right.txt");
        load->boxes[1].shown = wxS("sftp://host/right.txt");
    }
    int Ask(int reason = 1)
    {
        pending = true;
        cancelled = false;
        return modes->TryToSaveMergedFTPFiles(2, reason, pending, cancelled);
    }
    bool pending = true;
    bool cancelled = false;
};

TEST_F(CTextModesSaveUpload, PanesWithoutChangesOrNotRemoteAreNotAsked)
{
    StartRemote();
    EXPECT_EQ(0, Ask());
    host->panes[1].remote = false;
    modes->m_nMerged2Of12 = 1;
    EXPECT_EQ(0, Ask());
    host->panes[1].remote = true;
    load->remoteSaveChain = true;
    EXPECT_EQ(0, Ask());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(pending);
}

TEST_F(CTextModesSaveUpload, YesSavesInPlaceAndStartsTheUpload)
{
    StartRemote();
    MergeLineInto(2);
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_EQ(1, Ask(1));
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxS("File 'sftp://host/right.txt' has been changed. Do you want to save these "
                  "changes?"),
              prompts.boxes[0].text);
    EXPECT_EQ(k_save_left, TempDir::ReadFile(right));
    ASSERT_EQ(1u, host->remoteUploads.size());
    EXPECT_EQ(2, host->remoteUploads[0].pane);
    EXPECT_EQ(0, host->remoteUploads[0].mode);
    EXPECT_EQ(2 + 8, host->remoteUploads[0].flags);
    EXPECT_TRUE(host->uploads.empty()); // not a second time through the save
    EXPECT_FALSE(pending);
    EXPECT_EQ(0, modes->m_nMerged2Of12);
}

TEST_F(CTextModesSaveUpload, NoDropsTheChangesAndCancelKeepsThem)
{
    StartRemote();
    MergeLineInto(2);
    host->undoFrames = 4;
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_EQ(0, Ask(2));
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(pending);
    EXPECT_EQ(1, modes->m_nMerged2Of12);
    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_EQ(0, Ask(2));
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(pending);
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_EQ(0u, host->undoFrames);
    EXPECT_EQ(0, modes->m_bUndo12);
    EXPECT_EQ(k_save_right, TempDir::ReadFile(right));
    EXPECT_TRUE(host->remoteUploads.empty());
}

// Starting the upload and dropping the changes even when the save before it failed
// would be wrong: the old copy would go to the server and the merges would be gone.
TEST_F(CTextModesSaveUpload, AFailedSaveStopsTheChainAndKeepsTheChanges)
{
    StartRemote();
    MergeLineInto(2);
    ASSERT_TRUE(wxRemoveFile(wxString(right)));
    ASSERT_TRUE(wxMkdir(wxString(right)));
    wxLogNull quiet;
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_EQ(0, Ask(1));
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(host->remoteUploads.empty());
    EXPECT_EQ(1, modes->m_nMerged2Of12);
    EXPECT_EQ(1, modes->m_bUndo12);
}

} // namespace
