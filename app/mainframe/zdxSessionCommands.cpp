#include "mainframe/zdxSessionCommands.h"

#include "mainframe/CommandIds.h"
#include "mainframe/SessionCommandRules.h"
#include "mainframe/zdxCommandRows.h"

#include "Config/zdConfig.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "files/ArchiveKinds.h"
#include "mainframe/CZDx_OrvIntegration.h"
#include "mainframe/zdxContextMenuPopup.h"
#include "mainframe/zdxSessionPage.h"
#include "mainframe/zdxTextSessionCommands.h"
#include "platform/DocumentOpener.h"
#include "services/PromptService.h"
#include "textcompare/CTextModes.h"

#include <wx/aui/auibook.h>
#include <wx/event.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textdlg.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <iterator>

namespace {

using SessionTarget = zdxCommandTarget<wxWindow>;

int SessionMode(const SessionTarget& t)
{
    return CommandMode(t);
}

// The text modes' handlers run only with a controller.
template <void (*Body)(SessionTarget&)> bool InText(SessionTarget& t)
{
    if (!t.modes)
        return false;
    Body(t);
    return true;
}

// The keys reach these commands also while their menu items are off, and a step there
// would give a wrong answer (a differing row hidden by the show mode is no end).
bool Offered(const SessionTarget& t, int id)
{
    const std::optional<zdxCommandState> state =
        GetSessionCommandState(id, SessionCommandContextOf(t.page, false));
    return state && state->enabled;
}
// The run stepped to is shown, also on a lower row of a wrapped line.
void NextChars(SessionTarget& t)
{
    if (Offered(t, 30020) && t.modes->SetNextMarkDifferenceChars() && t.page)
        t.page->CaretRowIntoView();
}
void PreviousChars(SessionTarget& t)
{
    if (Offered(t, 30019) && t.modes->SetPrevMarkDifferenceChars() && t.page)
        t.page->CaretRowIntoView();
}
void SwitchPanes(SessionTarget& t)
{
    t.modes->ChangeActivePane(SessionMode(t));
}
void CenterDifference(SessionTarget& t)
{
    t.modes->OnCenterDiff();
}
void Synchronize(SessionTarget& t)
{
    t.modes->OnSync(1, -1);
}
void AddBookmark(SessionTarget& t)
{
    t.modes->OnViewBookmark(0);
}
void DeleteBookmark(SessionTarget& t)
{
    t.modes->OnViewBookmark(1);
}
void DeleteLine(SessionTarget& t)
{
    t.modes->EditDeleteSelectedLine();
}
void CloseActiveFile(SessionTarget& t)
{
    t.modes->CloseFile(static_cast<unsigned char>(t.modes->m_nActivePane), 1, 0, 0, 0, 1);
    t.page->UpdateTabCaption();
}
void AlignManually(SessionTarget& t)
{
    t.modes->AlignManually();
}
void ResetAlignment(SessionTarget& t)
{
    t.modes->ResetAlignment();
}
void AcceptFromLeft(SessionTarget& t)
{
    t.modes->AcceptAll(1);
}
void AcceptFromRight(SessionTarget& t)
{
    t.modes->AcceptAll(0);
}
// Outside text sessions it changes nothing.
bool LineModeMerge(SessionTarget& t)
{
    if (!t.modes)
        return true;
    t.page->Session().lineModeMerge = t.checked;
    t.page->SetSplitButtonIcons(); // the before and after buttons come and go with it
    zdConfig::Instance()->m_lineModeMerge = t.checked; // a new window's first choice
    return true;
}

// Whether a folder copy or delete whose rows could not be brought up to date in place
// compares the folders again.
bool RefreshAfterMerge(SessionTarget& t)
{
    if (t.page && IsFolderMode(SessionMode(t)))
        t.page->Settings().refreshAfterMerge = t.checked;
    return true;
}

// Whether a folder copy asks before an older file replaces a newer one.
bool PromptOnNewer(SessionTarget& t)
{
    if (t.page)
        t.page->Settings().promptBeforeReplacingNewer = t.checked;
    return true;
}

bool InFolders(const SessionTarget& t)
{
    return t.page && IsFolderMode(SessionMode(t));
}

// A merge into the target pane of a folder session is refused, before anything is
// copied, for archives that a merge does not write; false when it was refused.
bool TargetAccepts(const SessionTarget& t, int pane)
{
    if (!t.page || !IsFolderMode(SessionMode(t)) || !t.page->SideLoaded(pane))
        return true;
    zdxFolderCompareWindow* session = t.page->FolderSession();
    if (!session || !RefusesMerging(session->GetSidePath(pane)))
        return true;
    ZDxMessageBox(L"Target archive does not support merging.",
                  zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning, _("ZandolinX"));
    return false;
}

// The selected rows of a 2-way or 3-way folder session copied in direction 0-5 (1->2,
// 1->3, 2->1, 2->3, 3->1, 3->2); a synchronisation session has no such merge.
void MergeFolderRows(SessionTarget& t, int direction)
{
    zdxFolderCompareWindow* session = t.page->FolderSession();
    if (session && SessionMode(t) != 7)
        session->MergeSelectedDM(direction);
}

// First to second and second to first in a folder session: nothing without a target
// folder.
template <int TargetPane, int Direction> bool TwoWayFolderMerge(SessionTarget& t)
{
    if (!InFolders(t))
        return false;
    zdxFolderCompareWindow* session = t.page->FolderSession();
    if (session && !session->GetSidePath(TargetPane).empty() && TargetAccepts(t, TargetPane))
        MergeFolderRows(t, Direction);
    return true;
}

// Second to third and third to second: in a text session they act on the
// controller's active pair; in folder sessions the archive check runs first, then a
// 3-way session merges that pair and a 2-way session its only one.
template <int TargetPane, bool LeftToRight> bool PairMerge(SessionTarget& t)
{
    if (t.modes) {
        MergeCurrentBlock(*t.page, *t.modes, LeftToRight, 0);
        return true;
    }
    if (!InFolders(t))
        return false;
    if (TargetAccepts(t, TargetPane))
        MergeFolderRows(t, SessionMode(t) == 2 ? (LeftToRight ? 3 : 5) : (LeftToRight ? 0 : 2));
    return true;
}

// First to third and third to first: no pair of a text session has both panes; a
// 3-way folder session copies between its outer panes.
template <int TargetPane, int Direction> bool OuterMerge(SessionTarget& t)
{
    if (t.modes)
        return true;
    if (!InFolders(t))
        return false;
    if (TargetAccepts(t, TargetPane) && SessionMode(t) == 2)
        MergeFolderRows(t, Direction);
    return true;
}

// The 2-way merges and the folder accept-alls reach here only outside the text modes.
template <int TargetPane> bool FolderMerge(SessionTarget& t)
{
    return !TargetAccepts(t, TargetPane);
}

bool PromptOnMerge(SessionTarget&)
{
    int& prompt = zdConfig::Instance()->m_promptOnMerge;
    prompt = (prompt & 1) ? 4 : 1;
    return true;
}

template <int Index> bool Ignore(SessionTarget& t)
{
    if (!t.modes)
        return false;
    stTMSIgnoreOptions& options = t.page->IgnoreOptions();
    int* const flags[] = {&options.m_ignoreBlankLines, &options.m_ignoreWhiteSpace,
                          &options.m_ignoreCase, &options.m_ignoreLineTerminators};
    const int before = *flags[Index];
    *flags[Index] = t.checked ? 1 : 0;
    if (t.modes->AllIsHere(1)) {
        t.page->EnableGoButton(true);
        // The panes show a result under the options they are checked with.
        if (*flags[Index] != before) {
            t.modes->WantRun(CTextModes::WantedRun::kComparison);
            t.page->RequestWantedRun();
        }
    }
    return true;
}

bool DecimalOffset(SessionTarget& t)
{
    zdConfig::Instance()->m_decimalOffset = t.checked;
    if (t.page && IsBinaryMode(SessionMode(t))) {
        unsigned char& flag = t.page->Settings().decimalOffsets;
        flag = flag ? 0 : 1;
        for (int pane = 1; pane <= 2; ++pane)
            if (zdxBinaryCompareFrm* view = t.page->BinaryFrame(pane)) {
                view->ClearBinaryCtrl();
                view->DrawList(static_cast<unsigned char>(pane - 1));
            }
    }
    return true;
}

bool CloseAllFiles(SessionTarget& t)
{
    if (!t.page)
        return false;
    if (t.modes) {
        if (!t.modes->TryToSaveFiles(0))
            return true;
        t.page->WriteHistory();
        const int panes = SessionMode(t) == 4 ? 3 : 2;
        for (int pane = 1; pane <= panes; ++pane)
            if (!t.page->PaneSession(pane).path.empty())
                t.modes->CloseFile(static_cast<unsigned char>(pane), 1, 0, 0, 0, 1);
        t.modes->ResetScrollBars();
        t.page->Layout();
    } else if (IsBinaryMode(SessionMode(t))) {
        for (int pane = 1; pane <= 2; ++pane)
            if (zdxBinaryCompareFrm* view = t.page->BinaryFrame(pane))
                view->CloseFile();
    } else {
        // A folder session keeps its caption.
        t.page->CloseFolders();
        zdSessionDetails& session = t.page->SessionDetails();
        for (int side = 1; side <= session.ObjectCount(); ++side)
            session.ClearSide(side);
        return true;
    }
    t.page->UpdateTabCaption();
    return true;
}

// The frame's own close commands: 2 the active session, 3 all, 4 all but the active.
template <int FrameId> bool CloseSessions(SessionTarget& t)
{
    wxCommandEvent close(wxEVT_MENU, FrameId);
    t.frame.ProcessWindowEvent(close);
    return true;
}

// The files of the panes that hold one, for the text editor.
bool OpenInEditor(SessionTarget& t)
{
    if (!t.page)
        return false;
    wxArrayString files;
    const int panes = SessionMode(t) == 4 ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const wxString path =
            t.modes ? t.page->PaneSession(pane).path : t.page->BinaryFileName(pane);
        if (!path.empty())
            files.Add(path);
    }
    CZDx_OrvIntegration::SendFilesToEditor(files);
    return true;
}

// The folder of a pane's file in the desktop's file manager.
template <int Pane> bool ExploreFolder(SessionTarget& t)
{
    if (!t.page || !(t.modes || IsBinaryMode(SessionMode(t))))
        return false;
    const wxString path = t.modes ? t.page->PaneSession(Pane).path : t.page->BinaryFileName(Pane);
    if (!path.empty())
        zdPlatform::OpenDocument(wxFileName(path).GetPath().utf8_string());
    return true;
}

bool Go(SessionTarget& t)
{
    if (!t.page || !(t.modes || IsBinaryMode(SessionMode(t))))
        return false;
    if (t.page->EnableGoState())
        t.page->OnGo();
    return true;
}

// Folder sessions mean nothing by the commands of text panes: they do nothing there.
template <void (*Body)(SessionTarget&)> bool InTextOnly(SessionTarget& t)
{
    return InFolders(t) || InText<Body>(t);
}

template <bool Vertical> bool Layout(SessionTarget& t)
{
    if (InFolders(t))
        return true;
    if (!t.page || !(t.modes || IsBinaryMode(SessionMode(t))))
        return false;
    t.page->ViewVertical(Vertical);
    return true;
}

// A binary session's files trade panes as if typed into the other box, and are
// compared again.
void FlipBinaryFiles(zdxSessionPage& page)
{
    const wxString first = page.BinaryFileName(1);
    const wxString second = page.BinaryFileName(2);
    if (page.IsCompareRunning() || first.empty() || second.empty())
        return;
    if (page.SetPanePath(1, second) && page.SetPanePath(2, first))
        page.StartComparison();
}

// Without a session there is nothing to swap; folder sessions wait for the folder views.
bool FlipFrames(SessionTarget& t)
{
    const int mode = SessionMode(t);
    if (!t.page)
        return true;
    if (!(IsTextMode(mode) || IsBinaryMode(mode)))
        return false;
    if (IsBinaryMode(mode)) {
        FlipBinaryFiles(*t.page);
        return true;
    }
    const auto [first, second] =
        FlippedPanes(mode, t.page->PreviousTextPane(), t.modes ? t.modes->m_nActivePane : 0);
    if (first)
        t.page->SwapPanes(first, second);
    return true;
}

template <bool Forward> bool SessionTab(SessionTarget& t)
{
    auto* notebook = t.page ? dynamic_cast<wxAuiNotebook*>(t.page->GetParent()) : nullptr;
    if (notebook)
        notebook->AdvanceSelection(Forward);
    return notebook != nullptr;
}

template <bool zdConfig::*Flag> bool ToggleSetting(SessionTarget&)
{
    zdConfig* settings = zdConfig::Instance();
    settings->*Flag = !(settings->*Flag);
    return true;
}

// The mode switches of the Mode menu and of the toolbar's pop-ups. A folder
// synchronisation stays one when plain folder mode is asked for.
template <int NewMode> bool SwitchMode(SessionTarget& t)
{
    if (!t.page)
        return false;
    const int mode = SessionMode(t);
    if (mode != NewMode && !(NewMode == 1 && mode == 7))
        t.page->SwitchCompareMode(NewMode);
    return true;
}

// The toolbar's pop-ups of two mode switches each.
template <int First, int FirstImage> bool ModePopup(SessionTarget& t)
{
    if (!t.page)
        return false;
    static const char* const kLabels[][2] = {
        {wxTRANSLATE("Text"), wxTRANSLATE("3-Way Text")},
        {wxTRANSLATE("Binary (fast)"), wxTRANSLATE("Binary (smart)")},
        {wxTRANSLATE("Folder"), wxTRANSLATE("3-Way Folder")}};
    const auto& labels = kLabels[(First - 30778) / 2];
    std::vector<zdxContextMenuEntry> entries(2);
    for (int i = 0; i < 2; ++i) {
        entries[i].label = labels[i];
        entries[i].id = First + i;
        entries[i].image = FirstImage + i;
    }
    PopUpMenu(t.frame, entries, t.frame.ScreenToClient(wxGetMousePosition()));
    return true;
}

// Asks for a line (and column) and moves the caret there; a value the window rejects
// is reported and not kept.
bool GoToLineColumn(SessionTarget& t)
{
    if (!t.page)
        return false;
    zdConfig* settings = zdConfig::Instance();
    wxTextEntryDialog dialog(&t.frame, _("Line / Column:"), _("Go to"), settings->m_goToLineColumn,
                             wxOK | wxCANCEL);
    if (dialog.ShowModal() != wxID_OK)
        return true;
    const wxString text = dialog.GetValue();
    if (t.page->TestDataForErrorsFromLineCol(text))
        settings->m_goToLineColumn = text;
    else
        ZDxMessageBox(_("You have entered an incorrect value").wc_str(), zdxBoxStyle::kOkCentre);
    return true;
}

using SessionHandler = zdxCommandRow<wxWindow>;

const SessionHandler kSessionHandlers[] = {
    {30020, &InText<&NextChars>},
    {30019, &InText<&PreviousChars>},
    {30268, &InText<&SwitchPanes>},
    {30035, &InText<&CenterDifference>},
    {30044, &InText<&Synchronize>},
    {30022, &GoToLineColumn},
    {30027, &InText<&DeleteLine>},
    {30159, &InText<&CloseActiveFile>},
    {30600, &InText<&AlignManually>},
    {30601, &InText<&ResetAlignment>},
    {30029, &InText<&AddBookmark>},
    {30030, &InText<&DeleteBookmark>},
    {30111, &TwoWayFolderMerge<2, 0>},
    {30112, &TwoWayFolderMerge<1, 2>},
    {30113, &PairMerge<3, true>},
    {30114, &PairMerge<2, false>},
    {30168, &OuterMerge<3, 1>},
    {30169, &OuterMerge<1, 4>},
    {30170, &FolderMerge<2>},
    {30171, &FolderMerge<3>},
    {30172, &FolderMerge<1>},
    {30173, &FolderMerge<3>},
    {30174, &FolderMerge<1>},
    {30175, &FolderMerge<2>},
    {30128, &InTextOnly<&AcceptFromLeft>},
    {30129, &InTextOnly<&AcceptFromRight>},
    {30110, &LineModeMerge},
    {30126, &PromptOnMerge},
    {30125, &PromptOnNewer},
    {30127, &RefreshAfterMerge},
    {30095, &Ignore<0>},
    {30096, &Ignore<1>},
    {30097, &Ignore<2>},
    {30098, &Ignore<3>},
    {30099, &DecimalOffset},
    {30005, &CloseAllFiles},
    {30603, &OpenInEditor},
    {30199, &OpenInEditor},
    {30250, &ExploreFolder<1>},
    {30251, &ExploreFolder<2>},
    {30252, &ExploreFolder<3>},
    {30046, &Go},
    {30135, &Layout<true>},
    {30136, &Layout<false>},
    {30139, &FlipFrames},
    {30142, &SessionTab<true>},
    {30143, &SessionTab<false>},
    {30145, &ToggleSetting<&zdConfig::m_verticalScrollSynch>},
    {30146, &ToggleSetting<&zdConfig::m_horizontalScrollSynch>},
    {30147, &ToggleSetting<&zdConfig::m_bottomScrollSynch>},
    {30075, &SwitchMode<3>},
    {30076, &SwitchMode<4>},
    {30077, &SwitchMode<5>},
    {30078, &SwitchMode<6>},
    {30079, &SwitchMode<1>},
    {30080, &SwitchMode<2>},
    {30163, &SwitchMode<7>},
    {30778, &SwitchMode<3>},
    {30779, &SwitchMode<4>},
    {30780, &SwitchMode<5>},
    {30781, &SwitchMode<6>},
    {30782, &SwitchMode<1>},
    {30783, &SwitchMode<2>},
    {30047, &ModePopup<30778, 30075>},
    {30048, &ModePopup<30780, 30077>},
    {30049, &ModePopup<30782, 30079>},
    {30068, &CloseSessions<2>},
    {30069, &CloseSessions<3>},
    {30070, &CloseSessions<4>},
};

} // namespace

std::vector<int> SessionCommandHandlerIds()
{
    return CommandIdsOf(kSessionHandlers);
}

zdxSessionCommandContext SessionCommandContextOf(zdxSessionPage* page, bool closing)
{
    zdxSessionCommandContext c;
    const zdConfig* settings = zdConfig::Instance();
    c.promptOnMerge = settings->m_promptOnMerge;
    c.decimalOffset = settings->m_decimalOffset;
    c.scrollSync[0] = settings->m_verticalScrollSynch;
    c.scrollSync[1] = settings->m_horizontalScrollSynch;
    c.scrollSync[2] = settings->m_bottomScrollSynch;
    if (!page)
        return c;
    c.hasWindow = true;
    c.closing = closing || page->IsClosing();
    c.mode = page->GetCompareMode();
    c.running = page->IsCompareRunning();
    c.goEnabled = page->EnableGoState();
    c.vertical = page->GetVerticalMode();
    CTextModes* modes = page->TextController();
    if (!modes || !IsTextMode(c.mode)) {
        for (int pane = 1; pane <= 2; ++pane)
            c.loaded[pane - 1] = !page->BinaryFileName(pane).empty();
        return c;
    }
    for (int pane = 1; pane <= 3; ++pane)
        c.loaded[pane - 1] = page->PaneSession(pane).hasFile;
    c.hasResult = modes->AllIsHere(1);
    c.showMode = page->GetShowMode();
    c.toolsEnabled = page->ToolsEnabled();
    c.noCharHighlights = page->IsCharacterHighlightingDisabled();
    c.diffChars[0] = modes->GetNextPrevEnabledDIFF(0) != 0;
    c.diffChars[1] = modes->GetNextPrevEnabledDIFF(1) != 0;
    c.activePair = modes->m_nActivePair;
    c.mergeLeftToRight = modes->UpdateMergeLeftToRight() != 0;
    c.mergeRightToLeft = modes->UpdateMergeRightToLeft() != 0;
    c.activePane = modes->m_nActivePane;
    c.previousPane = page->PreviousTextPane();
    c.readOnlyPane = page->GetReadOnlyPane();
    for (int pane = 1; pane <= 3; ++pane) {
        c.alignment[pane - 1] = page->GetAlignmentLine(pane);
        c.browserView[pane - 1] = page->IsBrowserView(pane);
    }
    c.canDeleteLine = modes->CanDeleteLine() != 0;
    c.bookmarkAdd = modes->OnUpdateViewBookmark(30029);
    c.bookmarkDelete = modes->OnUpdateViewBookmark(30030);
    c.lineModeMerge = page->Session().lineModeMerge;
    const stTMSIgnoreOptions& ignore = page->IgnoreOptions();
    c.ignore[0] = ignore.m_ignoreBlankLines != 0;
    c.ignore[1] = ignore.m_ignoreWhiteSpace != 0;
    c.ignore[2] = ignore.m_ignoreCase != 0;
    c.ignore[3] = ignore.m_ignoreLineTerminators != 0;
    return c;
}

bool RunSessionCommand(wxWindow& frame, zdxSessionPage* page, const wxCommandEvent& event)
{
    return RunCommandRow(kSessionHandlers, frame, page, event);
}
