/*
 * Builds one side's pane and carries a file through its life there: chosen or dropped, loaded,
 * shown, closed. The ways to pick a file lead to TryToLoadFileBin, which empties the view and
 * leaves it disabled with a comparison pending; DrawList ends that state when the result is ready.
 * CloseFile undoes a load. The session is shared with the other pane and its paths are indexed
 * from 0, while m_side is 1 or 2, hence the m_side - 1 throughout.
 */
#include "binaryview/zdxBinaryCompareFrm.h"

#include "Net/manager/RemotePicker.h"
#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ControlMetrics.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvComboBox.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"
#include "appgui/FileDialogs.h"
#include "appgui/FirstPathDropTarget.h"
#include "binary/CBinModes.h"
#include "binary/zdxBinaryHost.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "binaryview/zdxBinaryPaneController.h"
#include "files/DroppedPath.h"
#include "files/MapFileSupport.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "services/PromptService.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace {

// The buffer starts zeroed and has one character more than kPathChars, which leaves room for the
// terminator. A refused dialog gives an empty string, which OpenFileDialog takes as cancelled.
wxString ChooseWithDialog(const wxString& folder, int side)
{
    wxString path = folder;
    wchar_t buffer[zdxMapFileSupport::kPathChars + 1] = {0};
    if (!ZD_GetOpenFileNameW(static_cast<unsigned char>(side), path, buffer))
        return wxString();
    return wxString(buffer);
}

} // namespace

zdxBinaryCompareFrm::zdxBinaryCompareFrm(wxWindow* parent, zdxBinaryPaneController& controller,
                                         int side)
    : orvThemes::orvPanel(0, parent, wxID_ANY), m_controller(controller), m_side(side),
      m_chooser(ChooseWithDialog)
{
    CreateControls();
}

// The order follows the ownership of the windows: the toolbar is the container's parent and the
// container is the box's parent, so each must exist before the next, and Init can run only once
// the box is there.
void zdxBinaryCompareFrm::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_toolbar = new zdxAuiToolBar(this, kToolBar, wxDefaultPosition, wxDefaultSize,
                                  wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT);
    m_toolbar->SetToolBitmapSize(wxSize(16, 16));
    m_container = new orvThemes::orvComboBoxOutlineContainer(
        m_toolbar, ToolId(kComboContainerFirst, kComboContainerSecond),
        wxSize(-1, orvThemes::GetComboBoxHeight()));
    // The box's text goes through PathOfBoxText, as in GetFileName, so that loading and reading
    // the name agree on what the text stands for.
    m_combo = m_controller.CreateFileCombo(
        m_container, ToolId(kComboFirst, kComboSecond), m_side, [this](const wxString& text) {
            TryToLoadFileBin(m_controller.PathOfBoxText(m_side, text));
        });
    m_container->Init(m_combo);
    // The box takes what the tools leave.
    m_toolbar->AddControl(m_container)->SetProportion(1);
    const struct
    {
        int id;
        int picture;
        wxString tip;
    } tools[] = {
        {ToolId(kOpenFirst, kOpenSecond), kOpenPicture, _("Open")},
        {ToolId(kCloseFirst, kCloseSecond), kClosePicture, _("Close")},
        {ToolId(kRemoteFirst, kRemoteSecond), kRemotePicture, _("Open from FTP")},
    };
    for (const auto& tool : tools)
        m_toolbar->AddPictureTool(tool.id, tool.picture, tool.tip);
    m_toolbar->SetWndCmbbx(m_combo);
    m_toolbar->Realize();
    m_toolbar->Bind(wxEVT_TOOL, &zdxBinaryCompareFrm::OnTool, this);
    column->Add(m_toolbar, 0, wxEXPAND);
    m_view = new zdxBinaryCtrl(this, kHexView, m_side, wxSize(10, 15), m_controller);
    column->Add(m_view, 1, wxEXPAND);
    SetSizer(column);
    // No file is loaded yet, so there is nothing to close.
    EnableTool(ToolId(kCloseFirst, kCloseSecond), false);
    SetDropTarget(new FirstPathDropTarget([this](const wxString& path) { LoadDroppedFile(path); }));
}

// ToolId picks the ids of this pane's side, so side 1 answers to 12025 for Open and side 2 to
// 12028. Other ids, and the Go tool while no action is set, are passed on.
void zdxBinaryCompareFrm::OnTool(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == ToolId(kOpenFirst, kOpenSecond))
        OpenFileDialog();
    else if (id == ToolId(kCloseFirst, kCloseSecond))
        CloseFile();
    else if (id == ToolId(kRemoteFirst, kRemoteSecond))
        OpenRemoteFile();
    else if (id == kGoTool && m_go)
        m_go();
    else
        event.Skip();
}

void zdxBinaryCompareFrm::EnableTool(int id, bool enable)
{
    m_toolbar->SetToolEnabled(id, enable);
}

// The action is replaced even when the tool is already in the wanted state, so calling again with
// show true and another go only swaps the action. Hiding the tool with the default argument also
// drops the old action.
void zdxBinaryCompareFrm::ShowGoTool(bool show, std::function<void()> go)
{
    m_go = std::move(go);
    const bool has = m_toolbar->FindTool(kGoTool) != nullptr;
    if (show == has)
        return;
    if (show)
        m_toolbar->AddPictureTool(kGoTool, kGoPicture, _("Start"));
    else
        m_toolbar->DeleteTool(kGoTool);
    // A wxAuiToolBar lays out its tools only in Realize, so it is needed after adding as well as
    // after deleting.
    m_toolbar->Realize();
}

// The Go tool is not always on the toolbar, so a call without it does nothing.
void zdxBinaryCompareFrm::EnableGoTool(bool enable)
{
    if (m_toolbar->FindTool(kGoTool))
        EnableTool(kGoTool, enable);
}

// Reads the box and not the session, so a name typed but not yet loaded is returned too.
wxString zdxBinaryCompareFrm::GetFileName() const
{
    return m_controller.PathOfBoxText(m_side, m_combo->GetValue());
}

// Only the box and the loaded state change. The file itself is not loaded here; TryToLoadFileBin
// does that.
void zdxBinaryCompareFrm::SetFileName(const wxString& name)
{
    if (name.empty())
        return;
    m_combo->SetValue(name);
    SetLoaded(true);
}

void zdxBinaryCompareFrm::SetLoaded(bool loaded)
{
    m_loaded = loaded;
    SetButtonsStatus(loaded);
}

// The view gets the count and the pane keeps a copy for GetRowCount. A negative count means the
// rows are not known yet, and the view then paints only its background.
void zdxBinaryCompareFrm::SetItemCountBin(std::int64_t rows)
{
    m_view->SetItemCountl(rows);
    m_rows = rows;
}

void zdxBinaryCompareFrm::ClearBinaryCtrl()
{
    m_view->ResetVars();
    m_view->Refresh();
}

// The font has to be set before DrawItem, which measures the row height and character width with
// it.
void zdxBinaryCompareFrm::DrawList(unsigned char side)
{
    const orvThemes::Compare* compare =
        orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    // A theme without a compare font leads to an invalid wxFont, which SetFontNew ignores, keeping
    // the view's present font.
    if (compare && compare->binaryCompareFont_ != orvThemes::Font())
        m_view->SetFontNew(orvThemes::GetWxFont(compare->binaryCompareFont_));
    else
        m_view->SetFontNew(wxFont());
    m_pending = false;
    m_view->DrawItem(side);
}

void zdxBinaryCompareFrm::SetAddressBarState(bool enable)
{
    m_combo->Enable(enable);
    EnableTool(ToolId(kOpenFirst, kOpenSecond), enable);
    EnableTool(ToolId(kRemoteFirst, kRemoteSecond), enable);
    // Close needs a loaded file as well, so enabling the bar of an empty pane leaves it disabled.
    EnableTool(ToolId(kCloseFirst, kCloseSecond), enable && m_loaded);
}

void zdxBinaryCompareFrm::SetButtonsStatus(bool enable)
{
    EnableTool(ToolId(kCloseFirst, kCloseSecond), enable);
}

// True means the path was accepted by LoadFileName, not that a comparison has run. Until
// LoadFileName accepts the path nothing of the pane is touched, which is why it comes before the
// former file is closed and the view emptied.
bool zdxBinaryCompareFrm::TryToLoadFileBin(const wxString& path)
{
    zdxBinarySession* session = m_controller.GetHost().GetBinarySession();
    CBinModes* modes = m_controller.GetHost().GetBinModes();
    if (path.empty() || !session || !modes)
        return false;
    // Refused (a path that names nothing, offered for removal from the history): the
    // side stays as it was, its box naming its file again.
    if (!modes->LoadFileName(path, m_side, false)) {
        m_combo->ChangeValue(session->paths[m_side - 1]);
        return false;
    }
    // The former file's bytes are this side's no longer.
    if (zdxBinaryFile* file = session->File(m_side))
        file->Close();
    ClearAndSetFileNameBinCtrl(path);
    SetItemCountBin(0);
    // Enabled again when the comparison's result draws it.
    m_view->Disable();
    // Stays set until DrawList shows a result or CloseFile empties the pane.
    m_pending = true;
    m_controller.ForgetComparison();
    m_controller.UpdateTabCaption();
    // With this option the side is refreshed at once; otherwise the file waits for the next
    // comparison.
    if (m_controller.LoadBeforeCompare())
        m_controller.OnBinaryRefresh(m_side, true);
    return true;
}

void zdxBinaryCompareFrm::ClearAndSetFileNameBinCtrl(const wxString& name)
{
    if (name.empty())
        return;
    m_combo->SetValue(name);
    m_controller.EnableGoButton(true);
    ClearBinaryCtrl();
    SetLoaded(true);
}

// Blanks at both ends are cut off before the test. FileExists is false for a folder, so a dropped
// folder gets the warning and the pane keeps its file.
void zdxBinaryCompareFrm::LoadDroppedFile(const wxString& path)
{
    wxString trimmed = path;
    trimmed.Trim(true).Trim(false);
    if (!wxFileName::FileExists(trimmed)) {
        ZDxMessageBox(kNonFolderSessionWarning, zdxBoxStyle::kOkError);
        return;
    }
    if (TryToLoadFileBin(trimmed))
        SetItemCountBin(-1);
}

// The constructor installs ChooseWithDialog, so this runs only after SetFileChooser was given an
// empty function.
wxString zdxBinaryCompareFrm::ChooseFile(const wxString& folder)
{
    wxFileDialog dialog(this, _("Open"), folder, wxString(), wxFileSelectorDefaultWildcardStr,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

void zdxBinaryCompareFrm::OpenFileDialog()
{
    zdxBinarySession* session = m_controller.GetHost().GetBinarySession();
    if (!session)
        return;
    const wxString folder = m_controller.OpenDialogStart(m_side, GetFileName());
    const wxString chosen = m_chooser ? m_chooser(folder, m_side) : ChooseFile(folder);
    if (chosen.empty())
        return;
    TryToLoadFileBin(chosen);
    m_controller.RememberLastUsedPaths();
}

// The picked address goes straight to TryToLoadFileBin, without the test for a local file that
// LoadDroppedFile makes.
void zdxBinaryCompareFrm::OpenRemoteFile()
{
    if (!m_controller.GetHost().GetBinarySession())
        return;
    const std::shared_ptr<orv::RemotePicker> picker = orv::ProgramRemotePicker();
    if (!picker) {
        ::ErrorMsg(_("Remote files could not be started, so no remote file can be opened."));
        return;
    }
    const wxString address = picker->Pick(this, m_side, false);
    if (!address.empty())
        TryToLoadFileBin(address);
}

// Empties the pane, closes the side's file and removes its path from the session. The path and the
// named flag are cleared before ForgetComparison and UpdateTabCaption, so both find the session
// without this file.
void zdxBinaryCompareFrm::CloseFile()
{
    zdxBinarySession* session = m_controller.GetHost().GetBinarySession();
    if (!session)
        return;
    session->incomplete = true;
    m_combo->SetValue(wxString());
    m_controller.EnableGoButton(false);
    ClearBinaryCtrl();
    m_pending = false;
    SetLoaded(false);
    m_combo->SetFocus();
    if (zdxBinaryFile* file = session->File(m_side))
        file->Close();
    // The empty path also tells DrawItemBM to paint the other side's rows as a single file, with
    // nothing to compare against.
    session->paths[m_side - 1].clear();
    session->named[m_side - 1] = false;
    SetItemCountBin(0);
    m_controller.ForgetComparison();
    m_controller.UpdateTabCaption();
}
