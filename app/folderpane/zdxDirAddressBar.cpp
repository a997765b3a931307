/*
 * Builds the path box and tools of one folder side and turns what is done with them into calls on
 * the host. Typed, chosen, dropped and picked paths all meet in LoadSide, which has the host load
 * the side and records the outcome in m_folderName and the Close tool. The box text and
 * m_folderName are separate: the text may be a path not yet loaded, while m_folderName is put back
 * in the box when a plain file is refused. A new path has to be in the box before LoadSide runs,
 * because the pane is filled from the box text.
 */
#include "folderpane/zdxDirAddressBar.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ControlMetrics.h"
#include "ORVThemes/wx/orvComboBox.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"
#include "files/RemotePathForms.h"
#include "folderpane/DirTreeFrame.h"
#include "folderpane/model/AddressBarRules.h"
#include "folderpane/zdxFolderPaneHost.h"
#include "foldersession/FolderSideCheck.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "services/PromptService.h"

#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

// The tools' pictures (command picture ids).
constexpr int kParentPicture = 30182;
constexpr int kOpenPicture = 30219;
constexpr int kClosePicture = 30159;
constexpr int kRemotePicture = 30194;
// The program's Open from FTP command (its picture is the tool's).
constexpr int kOpenFromRemoteCommand = 30194;

// Writes chosen only when the dialog ends with OK, so a cancel leaves the caller's string
// untouched.
bool ChooseWithDialog(wxWindow* parent, const wxString& start, wxString& chosen)
{
    wxDirDialog dialog(parent, _("Select a directory"), start, wxDD_DEFAULT_STYLE,
                       wxDefaultPosition, wxDefaultSize, "wxDirCtrl");
    if (dialog.ShowModal() != wxID_OK)
        return false;
    chosen = dialog.GetPath();
    return true;
}

// "/home/a" becomes "/home/a/" and "/" stays. An empty path would become "/", so the caller passes
// only a folder it has found to exist.
wxString WithSlash(const wxString& path)
{
    return path.EndsWith("/") ? path : path + "/";
}

} // namespace

// The host is kept by reference and CreateControls already calls it, so it must be able to make
// boxes and drop targets now and must outlive the bar.
zdxDirAddressBar::zdxDirAddressBar(zdxFolderPaneHost& host, wxWindow* parent, int side)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_host(host), m_side(side)
{
    CreateControls();
}

void zdxDirAddressBar::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_toolbar = new zdxAuiToolBar(this, kToolBarId, wxDefaultPosition, wxDefaultSize,
                                  wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT);
    m_toolbar->SetToolBitmapSize(wxSize(16, 16));
    auto* container = new orvThemes::orvComboBoxOutlineContainer(
        m_toolbar, kComboContainerId, wxSize(-1, orvThemes::GetComboBoxHeight()));
    // The container is the box's parent, so it is made first and given the box by Init afterwards.
    // The handlers differ: a chosen path only loads, an entered one also compares, and a dropped
    // one is first written into the box.
    m_combo = m_host.CreateFolderBox(
        container, kComboId, m_side, [this](const wxString& path) { OnComboPath(path); },
        [this](const wxString& path) { OnComboEntered(path); },
        [this](const wxString& path) { LoadDroppedFolder(path); });
    container->Init(m_combo);
    // The box takes what the tools leave.
    m_toolbar->AddControl(container)->SetProportion(1);
    // The order here is the order of the tools after the box.
    const struct
    {
        int id;
        int picture;
        wxString tip;
    } tools[] = {
        {kParentId, kParentPicture, _("Parent directory")},
        {kOpenId, kOpenPicture, _("Open")},
        {kCloseId, kClosePicture, _("Close")},
        {kRemoteId, kRemotePicture, _("Open from FTP")},
    };
    for (const auto& tool : tools)
        m_toolbar->AddPictureTool(tool.id, tool.picture, tool.tip);
    m_toolbar->SetWndCmbbx(m_combo);
    // Realize lays out what has been added, so it comes after the box and the last tool.
    m_toolbar->Realize();
    m_toolbar->Bind(wxEVT_TOOL, &zdxDirAddressBar::OnTool, this);
    m_toolbar->Bind(
        wxEVT_UPDATE_UI,
        [](wxUpdateUIEvent& event) { event.Enable(!zdConfig::Instance()->m_locksFtp); }, kRemoteId);
    column->Add(m_toolbar, 1, wxEXPAND | wxALL, 0);
    SetSizer(column);
    // A new bar holds no folder, which matches the false that m_closeEnabled starts with.
    m_toolbar->SetToolEnabled(kCloseId, false);
    SetBackgroundStyle(wxBG_STYLE_SYSTEM);
    SetDropTarget(m_host.NewFolderDropTarget(
        m_side, 2, [this](const wxString& path) { LoadDroppedFolder(path); }));
}

void zdxDirAddressBar::OnTool(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kParentId:
        SetUpFolderOnClick();
        break;
    case kOpenId:
        OnOpenFolderClicked();
        break;
    case kCloseId:
        CloseFolder(true);
        break;
    case kRemoteId:
        OnFTPOpenClicked();
        break;
    default:
        // Lets other handlers see a tool id that is not handled here.
        event.Skip();
    }
}

void zdxDirAddressBar::SetButtonsStatus(bool enabled)
{
    m_closeEnabled = enabled;
    m_toolbar->SetToolEnabled(kCloseId, enabled);
}

bool zdxDirAddressBar::LoadSide(const wxString& path)
{
    // A file that is no archive may be compared as a file; refused, the side keeps its
    // folder and the box shows it again.
    if (!IsRemoteAddress(path) && CheckFolderSide(path).plainFile) {
        // Both answers end in false, so an entered file never goes on to a folder comparison.
        // m_folderName and the Close tool are not touched.
        if (!m_host.OfferFileComparison(m_side, path) && m_combo)
            m_combo->SetValue(m_folderName);
        return false;
    }
    const bool loaded = m_host.LoadFolderSide(m_side, path);
    // A refused load leaves the side unloaded, so the remembered name goes too; the box keeps the
    // refused text.
    m_folderName = loaded ? path : wxString();
    SetButtonsStatus(loaded);
    if (loaded)
        CheckLoadBeforeCompare();
    return loaded;
}

void zdxDirAddressBar::OnComboPath(const wxString& path)
{
    if (m_host.HasFolderSession())
        LoadSide(path);
}

// Return loads the typed folder and compares, as Go does.
void zdxDirAddressBar::OnComboEntered(const wxString& path)
{
    // The comparison runs only when the load succeeded.
    if (m_host.HasFolderSession() && LoadSide(path))
        m_host.CompareFolderSides();
}

// Shows a folder that is already the side's, without loading it. An empty path is ignored, so the
// bar can't be cleared this way; CloseFolder does that.
void zdxDirAddressBar::SetFolderName(const wxString& path, bool)
{
    if (path.empty() || !m_combo)
        return;
    if (m_combo->GetValue() != path)
        m_combo->SetValue(path);
    m_folderName = path;
    SetButtonsStatus(true);
}

// Returns the box text, which may be typed and not loaded, rather than m_folderName.
wxString zdxDirAddressBar::GetFolderName() const
{
    return m_combo ? m_combo->GetValue() : wxString();
}

void zdxDirAddressBar::SetUpFolderOnClick()
{
    if (!m_host.HasFolderSession())
        return;
    // The step up starts from the box text, even when that path was never loaded.
    const wxString path = m_combo->GetValue();
    const wxString parent = ParentFolderOf(path);
    if (parent.empty())
        return;
    if (IsFTPFile(path.wc_str())) {
        // Taken as it is: the server is asked once the sides are compared.
        m_combo->SetValue(parent);
        LoadSide(parent);
        return;
    }
    // A local parent must be a real folder; otherwise both the box and the side stay as they are.
    if (CheckFolderSide(parent).kind != FolderSideKind::Folder)
        return;
    m_combo->SetValue(parent);
    LoadSide(parent);
}

// An empty result has two meanings: with cancelled set the dialog was given up, without it there
// was nothing to load. The flag is only ever set to true here, so the caller starts it as false.
wxString zdxDirAddressBar::OpenFolderDialog(bool& cancelled, int side)
{
    if (side < 1 || side > 3 || !m_host.HasFolderSession())
        return wxString();
    m_startPath = FolderDialogStart(zdConfig::Instance()->m_browseFolderPathToBeUsed,
                                    m_combo->GetValue(), m_host.LastUsedPath(side), wxGetHomeDir());
    wxString chosen;
    const bool picked =
        m_chooser ? m_chooser(m_startPath, chosen) : ChooseWithDialog(this, m_startPath, chosen);
    if (!picked) {
        cancelled = true;
        return wxString();
    }
    // An OK without a path falls back to the box text. If that is empty too, the start folder is
    // shown in the box but not loaded.
    if (chosen.empty())
        chosen = m_combo->GetValue();
    if (chosen.empty()) {
        m_combo->SetValue(m_startPath);
        return wxString();
    }
    // Only an existing local folder gets the slash; an archive file or a remote address taken from
    // the box stays as it is.
    if (wxFileName::DirExists(chosen))
        chosen = WithSlash(chosen);
    m_combo->SetValue(chosen);
    return chosen;
}

void zdxDirAddressBar::OnOpenFolderClicked()
{
    if (!m_host.HasFolderSession())
        return;
    bool cancelled = false;
    DirTreeFrame* pane = m_host.GetDirFrm(m_side);
    // The side's pane shows its own dialog when there is one; the bar's dialog serves a side
    // without a pane.
    const wxString chosen =
        pane ? pane->OpenFolderDialog(cancelled, m_side) : OpenFolderDialog(cancelled, m_side);
    // A cancel leaves the side as it was.
    if (cancelled)
        return;
    if (chosen.empty())
        SetButtonsStatus(false);
    else
        LoadSide(chosen);
}

// Empties the box and the name even without a session; the side and its pane are cleared only with
// one.
void zdxDirAddressBar::CloseFolder(bool)
{
    m_combo->SetValue(wxString());
    m_folderName.clear();
    if (!m_host.HasFolderSession())
        return;
    CloseFrame(m_side);
    if (DirTreeFrame* pane = m_host.GetDirFrm(m_side))
        pane->ClearPane();
}

// Unloads the side and turns Close off but keeps the box text and m_folderName, which CloseFolder
// clears.
bool zdxDirAddressBar::CloseFrame(int side)
{
    if (!m_host.HasFolderSession())
        return false;
    m_host.CloseFolderSide(side);
    SetButtonsStatus(false);
    return true;
}

// The program's Open from FTP command for this side alone, whose dialog loads the pick
// into it.
void zdxDirAddressBar::OnFTPOpenClicked()
{
    wxWindow* top = wxGetTopLevelParent(this);
    wxCommandEvent open(wxEVT_MENU, kOpenFromRemoteCommand);
    open.SetEventObject(this);
    // The command is shared by the sides, so the event carries the side number. Posting queues a
    // copy, and the click handler returns before the command runs.
    open.SetInt(m_side);
    if (top)
        wxPostEvent(top->GetEventHandler(), open);
}

void zdxDirAddressBar::LoadDroppedFolder(const wxString& path)
{
    if (!path.empty() && m_host.HasFolderSession()) {
        // Set before the load, because CheckLoadBeforeCompare hands the box text to the pane.
        m_combo->SetValue(path);
        LoadSide(path);
    }
}

void zdxDirAddressBar::CheckLoadBeforeCompare()
{
    if (!zdConfig::Instance()->m_loadFileFolderBeforeComparision)
        return;
    DirTreeFrame* pane = m_host.GetDirFrm(m_side);
    if (!pane)
        return;
    // The pane gets its folder first, then builds its tree from it.
    pane->SetFolderName(m_combo->GetValue(), false);
    pane->LoadDirTree();
}
