// The folder session window's commands and their command-state rule.
#include "newsessions/foldermode/FolderModeSessionFrame.h"

#include "Config/zdConfig.h"
#include "comparewindow/CFTPCommitDLG.h"
#include "comparewindow/model/ClientDataEx.h"
#include "newsessions/AddressBarEvents.h"
#include "newsessions/foldermode/foldermodemainpanel.h"
#include "newsessions/gobutton.h"
#include "newsessions/model/SessionHost.h"
#include "services/CompareModes.h"
#include "services/PromptService.h"

#include <algorithm>
#include <iterator>

namespace {

enum
{
    ID_FILE_OPEN_THIRD = 30003,
    ID_EDIT_NEXT_DIFFERENCE = 30017,
    ID_EDIT_PREVIOUS_DIFFERENCE = 30018,
    ID_VIEW_ALL = 30032,
    ID_VIEW_DIFFERENCES = 30033,
    ID_VIEW_MATCHING = 30034,
    ID_VIEW_REFRESH = 30045,
    ID_VIEW_GO = 30046,
    ID_OPTIONS_HIDE_SAME_FILE = 30100, // the eight hide commands follow it
    ID_OPTIONS_HIDE_UNIQ_FOLDERS = 30107,
    ID_OPTIONS_IGNORE_TIMESTAMP_DIFFERENCE = 30108,
    ID_MERGE_FIRST_TO_SECOND = 30111,
    ID_MERGE_SECOND_TO_FIRST = 30112,
    ID_MERGE_SECOND_TO_THIRD = 30113,
    ID_MERGE_THIRD_TO_SECOND = 30114,
    ID_MERGE_FIRST_TO_THIRD = 30168,
    ID_MERGE_THIRD_TO_FIRST = 30169,
    ID_WINDOW_FLIP_FRAMES = 30139,
    ID_EDIT_DELETE_FILE_FOLDER_SELECTED = 30200,
    ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE = 30125,
    ID_MERGE_PROMPT_ON_MERGE = 30126,
    ID_MERGE_REFRESH_AFTER_MERGE = 30127,
    ID_NOGRP_BASIC_SIZE_AND_DATE = 30179,
    ID_NOGRP_FULL_FOLDER_COMPARE = 30180,
    ID_NOGRP_SMART_FOLDER_COMPARE = 30181,
    ID_NOGRP_STOP_COMPARE = 30183,
    ID_WINDOW_MAXIMIZE_FIRST_PANE = 30184,
    ID_WINDOW_MAXIMIZE_THIRD_PANE = 30186,
    ID_NOGRP_RECURSIVE_FOLDER_COMPARE = 30187
};

// Commands a folder session never offers.
constexpr int kDisabled[] = {
    30004, 30005, 30007, 30008, 30009, 30011, 30012, 30013, 30014, 30015, 30157, 30158, 30019,
    30020, 30021, 30022, 30023, 30024, 30025, 30026, 30027, 30028, 30029, 30030, 30035, 30038,
    30039, 30040, 30042, 30043, 30044, 30260, 30272, 30273, 30274, 30275, 30276, 30277, 30092,
    30093, 30095, 30096, 30097, 30098, 30099, 30110, 30115, 30116, 30117, 30118, 30123, 30124,
    30128, 30129, 30170, 30171, 30172, 30173, 30174, 30175, 30135, 30136, 30145, 30146, 30147};

// The hide filter bit of each hide command, in id order.
constexpr int kHideBits[] = {0x01, 0x02, 0x08, 0x10, 0x20, 0x40, 0x80, 0x100};

bool IsDisabled(int id)
{
    return std::find(std::begin(kDisabled), std::end(kDisabled), id) != std::end(kDisabled);
}

} // namespace

void FolderModeSessionFrame::ReportMissing(const char* name)
{
    const wxString text = wxGetTranslation(wxString("Implement FolderModeSessionFrame::") + name);
    ZDxMessageBox(text.wc_str(), wxOK | wxCENTRE, kToolkitCaption);
}

#define ZD_FOLDER_REPORTED_COMMAND(name, parameters)                                               \
    void FolderModeSessionFrame::name parameters                                                   \
    {                                                                                              \
        ReportMissing(#name);                                                                      \
    }
#include "newsessions/foldermode/FolderReportedCommands.def"
#undef ZD_FOLDER_REPORTED_COMMAND

void FolderModeSessionFrame::ViewAll()
{
    m_sessionSettings.SetShowMode(0);
}

void FolderModeSessionFrame::ViewDifferences()
{
    m_sessionSettings.SetShowMode(1);
}

void FolderModeSessionFrame::ViewMatching()
{
    m_sessionSettings.SetShowMode(2);
}

void FolderModeSessionFrame::MergePromptOnReplaceNewerFile()
{
    const bool prompt = !m_sessionSettings.GetOnReplaceNewerFile();
    m_sessionSettings.SetOnReplaceNewerFile(prompt);
    if (SessionHost* host = Host())
        host->SetPromptOnReplaceNewerFile(prompt);
}

void FolderModeSessionFrame::MergeRefreshAfterMerge()
{
    const bool refresh = !m_sessionSettings.GetRefreshAfterMerge();
    m_sessionSettings.SetRefreshAfterMerge(refresh);
    if (SessionHost* host = Host())
        host->SetRefreshAfterMerge(refresh);
}

void FolderModeSessionFrame::FTPSave()
{
    // No compare window runs this session's jobs, so no side holds copies waiting for a
    // server: the dialog lists none and offers no upload rather than claiming one.
    const std::shared_ptr<RemoteSyncSide> noSides[3];
    CFTPCommitDLG dialog(nullptr, noSides, false);
    dialog.ShowModal();
}

void FolderModeSessionFrame::FileOpen(int pane)
{
    foldermodemainpanel* panel = GetMainPanel();
    if (!panel || !panel->GetEventHandler())
        return;
    auto* request = new ClientDataEx;
    request->m_number1 = pane;
    QueueAddressBarEvent(panel->GetEventHandler(), ID_ABEVT_OPEN, request);
}

void FolderModeSessionFrame::HideFileFolders(int mask)
{
    const bool allSet = (m_sessionSettings.GetFilterDirHide() & mask) == mask;
    m_sessionSettings.SetFilterDirHideEx(mask, !allSet);
    ReportMissing("HideFileFolders - rest of code");
}

void FolderModeSessionFrame::NoGrpBasicSizeAndDate()
{
    m_sessionSettings.SetFMSCompareMode(0);
    ReportMissing("NoGrpBasicSizeAndDate");
}

void FolderModeSessionFrame::NoGrpFullFolderCompare()
{
    m_sessionSettings.SetFMSCompareMode(1);
    ReportMissing("NoGrpFullFolderCompare");
}

void FolderModeSessionFrame::NoGrpSmartFolderCompare()
{
    m_sessionSettings.SetFMSCompareMode(2);
    ReportMissing("NoGrpSmartFolderCompare");
}

void FolderModeSessionFrame::NoGrpRecursiveFolderCompare()
{
    m_sessionSettings.SetRecursive(!m_sessionSettings.GetRecursive());
    ReportMissing("NoGrpRecursiveFolderCompare");
}

wxString FolderModeSessionFrame::EditInPellmark()
{
    ReportMissing("EditInPellmark");
    return wxString();
}

void FolderModeSessionFrame::UpdateDefaultCommand(wxUpdateUIEvent& event)
{
    const CSessionSettings& s = m_sessionSettings;
    const bool closed = s.GetSessionClosed();
    const bool running = s.GetInProgress();
    const bool threeWay = s.GetCompareMode() == ZDX_MODE_FOLDER_3WAY;
    const bool anyPath = s.GetComparePath(1).m_valid || s.GetComparePath(2).m_valid ||
                         (threeWay && s.GetComparePath(3).m_valid);
    const bool ready = !closed && anyPath && !running;
    const foldermodemainpanel* panel = GetMainPanel();
    const gobutton* go = panel ? panel->GetGoButton(1) : nullptr;
    const bool goEnabled = go && go->IsUsable();
    const auto set = [&event](bool enabled, bool checked) {
        event.Enable(enabled);
        event.Check(checked);
    };
    const int id = event.GetId();
    if (id >= ID_OPTIONS_HIDE_SAME_FILE && id <= ID_OPTIONS_HIDE_UNIQ_FOLDERS) {
        set(true, s.GetFilterDirHide() & kHideBits[id - ID_OPTIONS_HIDE_SAME_FILE]);
        return;
    }
    if (id >= ID_WINDOW_MAXIMIZE_FIRST_PANE && id <= ID_WINDOW_MAXIMIZE_THIRD_PANE) {
        set(true, panel && panel->IsPaneMaximized(id - ID_WINDOW_MAXIMIZE_FIRST_PANE + 1));
        return;
    }
    switch (id) {
    case ID_FILE_OPEN_THIRD:
        event.Enable(threeWay);
        return;
    case ID_EDIT_NEXT_DIFFERENCE:
        event.Enable(m_hasNextDifference && m_navigationReady);
        return;
    case ID_EDIT_PREVIOUS_DIFFERENCE:
        event.Enable(m_hasPreviousDifference && m_navigationReady);
        return;
    case ID_VIEW_ALL:
    case ID_VIEW_DIFFERENCES:
    case ID_VIEW_MATCHING:
        set(ready, ready && s.GetShowMode() == id - ID_VIEW_ALL);
        return;
    case ID_VIEW_REFRESH:
        event.Enable(ready && m_compared && goEnabled);
        return;
    case ID_VIEW_GO:
        event.Enable(ready && goEnabled);
        return;
    case ID_OPTIONS_IGNORE_TIMESTAMP_DIFFERENCE:
        set(true, s.GetIgnoreTimestampDifferences());
        return;
    case ID_MERGE_FIRST_TO_SECOND:
    case ID_MERGE_SECOND_TO_FIRST:
    case ID_MERGE_SECOND_TO_THIRD:
    case ID_MERGE_THIRD_TO_SECOND:
    case ID_MERGE_FIRST_TO_THIRD:
    case ID_MERGE_THIRD_TO_FIRST:
    case ID_WINDOW_FLIP_FRAMES:
    case ID_EDIT_DELETE_FILE_FOLDER_SELECTED:
        event.Enable(ready);
        return;
    case ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE:
        set(true, s.GetOnReplaceNewerFile());
        return;
    case ID_MERGE_PROMPT_ON_MERGE:
        set(!closed, !closed && (zdConfig::Instance()->m_promptOnMerge & 1));
        return;
    case ID_MERGE_REFRESH_AFTER_MERGE:
        set(!closed, !closed && s.GetRefreshAfterMerge());
        return;
    case ID_NOGRP_BASIC_SIZE_AND_DATE:
    case ID_NOGRP_FULL_FOLDER_COMPARE:
    case ID_NOGRP_SMART_FOLDER_COMPARE:
        set(true, s.GetFMSCompareMode() == id - ID_NOGRP_BASIC_SIZE_AND_DATE);
        return;
    case ID_NOGRP_STOP_COMPARE:
        event.Enable(!closed && running && anyPath);
        return;
    case ID_NOGRP_RECURSIVE_FOLDER_COMPARE:
        set(true, s.GetRecursive());
        return;
    default:
        event.Enable(!IsDisabled(id));
    }
}
