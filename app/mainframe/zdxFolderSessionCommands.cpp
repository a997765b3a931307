#include "mainframe/zdxFolderSessionCommands.h"

#include "Config/zdConfig.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "files/PathClassification.h"
#include "folders/FileKindDetector.h"
#include "folders/directory_result_file_data.h"
#include "foldersession/FolderExplorePath.h"
#include "foldersession/FolderRowEntryPaths.h"
#include "mainframe/CZDx_OrvIntegration.h"
#include "mainframe/CommandIds.h"
#include "mainframe/SecondComparison.h"
#include "mainframe/ZandolinXFrame.h"
#include "platform/DocumentOpener.h"
#include "services/PromptService.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct FolderCommand
{
    int id;
    void (*run)(zdxFolderCompareWindow& session);
    bool (*enabled)(zdxFolderCompareWindow& session);
    int filter = -1; // the show filter the item is checked for
    bool (*checked)(zdxFolderCompareWindow& session) = nullptr;
};

template <int Filter> void Show(zdxFolderCompareWindow& session)
{
    session.SetShowFilter(Filter);
}
bool Idle(zdxFolderCompareWindow& session)
{
    return !session.IsComparing();
}
void GoFolders(zdxFolderCompareWindow& session)
{
    session.Go();
}
void Flip(zdxFolderCompareWindow& session)
{
    const auto [a, b] = session.FlipPair();
    if (a)
        session.Swap(a, b);
}
bool CanCompare(zdxFolderCompareWindow& session)
{
    return session.CanCompare();
}
bool CanFlip(zdxFolderCompareWindow& session)
{
    return session.CanCompare() && session.FlipPair().first != 0;
}
// Mark, Reset Marked, Hide Marked and Show Hidden.
void Mark(zdxFolderCompareWindow& session)
{
    session.Modes().AddPathsToHideListStep1(7, true);
}
bool CanMark(zdxFolderCompareWindow& session)
{
    return session.Modes().IsMarkFilesEnabled(session.ClickedSide());
}
void ResetMarked(zdxFolderCompareWindow& session)
{
    session.Modes().RemoveMarkedPaths();
}
void HideMarked(zdxFolderCompareWindow& session)
{
    session.Modes().HideFiles();
}
bool AnyMarked(zdxFolderCompareWindow& session)
{
    return session.Modes().IsHideMarkedEnabled();
}
void ShowHidden(zdxFolderCompareWindow& session)
{
    session.Modes().RemoveHiddenFiles();
}
bool AnyHidden(zdxFolderCompareWindow& session)
{
    return session.Modes().IsShowHiddenEnabled();
}
void ExpandAll(zdxFolderCompareWindow& session)
{
    session.ExpandAllRows();
}
void CollapseAll(zdxFolderCompareWindow& session)
{
    session.CollapseAllRows();
}
void Recurse(zdxFolderCompareWindow& session)
{
    session.ToggleRecursive();
}
bool Recursive(zdxFolderCompareWindow& session)
{
    return session.Recursive();
}
// Ignore Timestamp Differences: not while any window compares folders.
void IgnoreTimestamps(zdxFolderCompareWindow& session)
{
    session.ToggleIgnoreTimestamps();
}
bool CanChangeIgnore(zdxFolderCompareWindow& session)
{
    const ZandolinXFrame* frame = ZandolinXFrame::GetInstance(false, false, false);
    return Idle(session) && (!frame || frame->CanChangeIgnore());
}
bool IgnoresTimestamps(zdxFolderCompareWindow& session)
{
    return session.IgnoresTimestamps();
}
template <int Method> void CompareMethod(zdxFolderCompareWindow& session)
{
    session.SetCompareMethod(Method);
}
template <int Method> bool ComparesBy(zdxFolderCompareWindow& session)
{
    return session.CompareMethod() == Method;
}
void ParentFolders(zdxFolderCompareWindow& session)
{
    session.UpToParentFolders();
}
void FileFilter(zdxFolderCompareWindow& session)
{
    session.AskFileFilter();
}
// The side's folder in the desktop's file manager, the path as its one argument.
template <int Side> void Explore(zdxFolderCompareWindow& session)
{
    const wxString path = session.GetSidePath(Side);
    const wxString folder = ExploreFolderOf(path, session.IsArchiveSide(Side));
    if (!folder.empty())
        zdPlatform::OpenDocument(folder.utf8_string());
}
template <int Side> bool Loaded(zdxFolderCompareWindow& session)
{
    return !session.GetSidePath(Side).empty();
}
// Every selected file row's files, each as one argument.
void OpenFolderRowsInEditor(zdxFolderCompareWindow& session)
{
    wxArrayString files;
    for (directory_result_file_data* row : session.SelectedRows()) {
        if (row->status & ZdStatusBit(ZD_ST_FOLDER))
            continue;
        for (const wxString& path : RowEntryPaths(*row, session.Mode() == 2))
            files.Add(path);
    }
    if (!files.empty())
        CZDx_OrvIntegration::SendFilesToEditor(files);
}
// Load First/Second/Third File into a frame of the next comparison: the source side's
// entry of the last right click, used up by the choice.
template <int Source, int Target> void LoadInto(zdxFolderCompareWindow& session)
{
    FolderOpenCandidates& candidates = session.OpenCandidates();
    if (candidates.SetSelectedFile(Target, Source))
        candidates.ResetCandidate(Source);
}
// The chosen entries in a new comparison, whose mode their kinds decide.
void RunChosen(zdxFolderCompareWindow& session)
{
    FolderOpenCandidates& candidates = session.OpenCandidates();
    std::array<zdxFileToLoad, 3> chosen;
    for (int pane = 1; pane <= 3; ++pane) {
        const FolderOpenSelection selected = candidates.GetSelected(pane);
        chosen[pane - 1] = {selected.name, selected.folder, selected.flags};
    }
    candidates.ResetFileToLoad();
    zdxPathKinds kinds;
    kinds.folderLike = [](const wxString& path) { return IsArchiveOrFolderOrFile(path, 0) > 1; };
    kinds.binary = [&session](const wxString& path) {
        unsigned char kind = 0;
        session.KindDetector().Detect(path, kind, 0);
        return kind == 2;
    };
    const zdConfig* config = zdConfig::Instance();
    const zdxSecondComparison run =
        ChooseSecondComparison(chosen, config && config->m_forceLoadFilesInTextMode, kinds);
    const wxString paths[3] = {run.paths[0], run.paths[1], run.paths[2]};
    if (paths[0].empty() && paths[1].empty() && paths[2].empty())
        return;
    if (run.binaryFound)
        ZDxMessageBox(_("Null Character Found").wc_str(), zdxBoxStyle::kOkInformation,
                      kToolkitCaption);
    session.OpenComparison(run.mode, paths);
}
// A synchronisation of two sides in a new session, of their folders or of the
// selected row's entries on them.
template <int From, int To, bool Selected> void SyncInNewSession(zdxFolderCompareWindow& session)
{
    session.CreateSyncSession(From, To, Selected);
}
// The synchronisation actions of the selected row on the active side.
template <uint8_t Code> void SetAction(zdxFolderCompareWindow& session)
{
    session.Modes().ChangeItemAction(Code, session.ClickedSide());
}
bool CanSetAction(zdxFolderCompareWindow& session)
{
    return session.Mode() != 2 && !session.IsBusy() && !session.SelectedRows().empty();
}
bool Always(zdxFolderCompareWindow&)
{
    return true;
}
template <bool Previous> void Step(zdxFolderCompareWindow& session)
{
    session.GetNextNavigation(Previous);
}
template <bool Previous> bool CanStep(zdxFolderCompareWindow& session)
{
    return session.CanStepToDifference(Previous);
}
bool HasRows(zdxFolderCompareWindow& session)
{
    return !session.IsComparing() && session.RowIndex().Size() > 0;
}
template <int Direction> void AcceptAll(zdxFolderCompareWindow& session)
{
    session.AcceptAllDM(Direction);
}
template <int Direction> bool CanAcceptAll(zdxFolderCompareWindow& session)
{
    static constexpr int kTarget[] = {2, 3, 1, 3, 1, 2}, kSource[] = {1, 1, 2, 2, 3, 3};
    const int sides = session.Mode() == 2 ? 3 : 2;
    return HasRows(session) && !session.IsJobRunning() && kTarget[Direction] <= sides &&
           kSource[Direction] <= sides;
}

const FolderCommand kCommands[] = {
    {30032, &Show<0>, &Idle, 0},
    {30033, &Show<1>, &Idle, 1},
    {30034, &Show<2>, &Idle, 2},
    {30045, &GoFolders, &CanCompare},
    {30046, &GoFolders, &CanCompare},
    {30139, &Flip, &CanFlip},
    {30164, &Mark, &CanMark},
    {30165, &ResetMarked, &AnyMarked},
    {30166, &HideMarked, &AnyMarked},
    {30167, &ShowHidden, &AnyHidden},
    {30254, &ExpandAll, &Idle},
    {30255, &CollapseAll, &Idle},
    {30222, &ExpandAll, &Idle},
    {30223, &CollapseAll, &Idle},
    {30187, &Recurse, &Always, -1, &Recursive},
    {30091, &FileFilter, &Idle},
    {30108, &IgnoreTimestamps, &CanChangeIgnore, -1, &IgnoresTimestamps},
    {30179, &CompareMethod<0>, &Idle, -1, &ComparesBy<0>},
    {30180, &CompareMethod<1>, &Idle, -1, &ComparesBy<1>},
    {30181, &CompareMethod<2>, &Idle, -1, &ComparesBy<2>},
    {30182, &ParentFolders, &Idle},
    {30250, &Explore<1>, &Loaded<1>},
    {30251, &Explore<2>, &Loaded<2>},
    {30252, &Explore<3>, &Loaded<3>},
    {30604, &OpenFolderRowsInEditor, &Always},
    {31082, &LoadInto<1, 1>, &Loaded<1>},
    {31083, &LoadInto<1, 2>, &Loaded<1>},
    {31084, &LoadInto<1, 3>, &Loaded<1>},
    {31094, &LoadInto<2, 1>, &Loaded<2>},
    {31095, &LoadInto<2, 2>, &Loaded<2>},
    {31096, &LoadInto<2, 3>, &Loaded<2>},
    {31097, &LoadInto<3, 1>, &Loaded<3>},
    {31098, &LoadInto<3, 2>, &Loaded<3>},
    {31099, &LoadInto<3, 3>, &Loaded<3>},
    {31102, &RunChosen, &Always},
    {31205, &SyncInNewSession<1, 2, false>, &Always},
    {31206, &SyncInNewSession<2, 1, false>, &Always},
    {31207, &SyncInNewSession<1, 3, false>, &Always},
    {31208, &SyncInNewSession<3, 1, false>, &Always},
    {31209, &SyncInNewSession<2, 3, false>, &Always},
    {31210, &SyncInNewSession<3, 2, false>, &Always},
    {31217, &SyncInNewSession<1, 2, true>, &Always},
    {31218, &SyncInNewSession<2, 1, true>, &Always},
    {31219, &SyncInNewSession<1, 3, true>, &Always},
    {31220, &SyncInNewSession<3, 1, true>, &Always},
    {31221, &SyncInNewSession<2, 3, true>, &Always},
    {31222, &SyncInNewSession<3, 2, true>, &Always},
    {31223, &SetAction<1>, &CanSetAction},
    {31224, &SetAction<2>, &CanSetAction},
    {31225, &SetAction<3>, &CanSetAction},
    {31226, &SetAction<4>, &CanSetAction},
    {30017, &Step<false>, &CanStep<false>},
    {30018, &Step<true>, &CanStep<true>},
    {30170, &AcceptAll<0>, &CanAcceptAll<0>},
    {30171, &AcceptAll<1>, &CanAcceptAll<1>},
    {30172, &AcceptAll<2>, &CanAcceptAll<2>},
    {30173, &AcceptAll<3>, &CanAcceptAll<3>},
    {30174, &AcceptAll<4>, &CanAcceptAll<4>},
    {30175, &AcceptAll<5>, &CanAcceptAll<5>},
};

const FolderCommand* Find(zdMDIChildFrame& window, int id, zdxFolderCompareWindow*& session)
{
    session = IsFolderMode(window.GetCompareMode()) ? window.FolderSession() : nullptr;
    if (!session)
        return nullptr;
    const auto row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [id](const FolderCommand& c) { return c.id == id; });
    return row == std::end(kCommands) ? nullptr : row;
}

} // namespace

std::vector<int> FolderSessionCommandIds()
{
    return CommandIdsOf(kCommands);
}

bool RunFolderSessionCommand(zdMDIChildFrame& window, int id)
{
    zdxFolderCompareWindow* session = nullptr;
    const FolderCommand* command = Find(window, id, session);
    if (!command)
        return false;
    if (command->enabled(*session))
        command->run(*session);
    return true;
}

std::optional<zdxCommandState> GetFolderSessionCommandState(zdMDIChildFrame& window, int id)
{
    zdxFolderCompareWindow* session = nullptr;
    const FolderCommand* command = Find(window, id, session);
    if (!command)
        return std::nullopt;
    zdxCommandState state;
    state.enabled = command->enabled(*session);
    if (command->filter >= 0)
        state.checked = session->ShowFilter() == command->filter;
    if (command->checked)
        state.checked = command->checked(*session);
    return state;
}
