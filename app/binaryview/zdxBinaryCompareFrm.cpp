#include "binaryview/zdxBinaryCompareFrm.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "appgui/FileDialogs.h"
#include "binary/CBinModes.h"
#include "binary/zdxBinaryHost.h"
#include "binaryview/BinaryFileDropTarget.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "binaryview/zdxBinaryPaneController.h"
#include "files/MapFileSupport.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace {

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

void zdxBinaryCompareFrm::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    const bool first = m_side == 1;
    m_combo =
        new wxComboBox(this, first ? kComboFirst : kComboSecond, wxString(), wxDefaultPosition,
                       wxDefaultSize, wxArrayString(), wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    m_open = new wxButton(this, first ? kOpenFirst : kOpenSecond, _("Open"));
    m_close = new wxButton(this, first ? kCloseFirst : kCloseSecond, _("Close"));
    m_open->SetToolTip(_("Open"));
    m_close->SetToolTip(_("Close"));
    bar->Add(m_combo, 1, wxEXPAND);
    bar->Add(m_open, 0);
    bar->Add(m_close, 0);
    column->Add(bar, 0, wxEXPAND);
    m_view = new zdxBinaryCtrl(this, kHexView, m_side, wxSize(10, 15), m_controller);
    column->Add(m_view, 1, wxEXPAND);
    SetSizer(column);
    m_close->Disable();
    auto load = [this](const wxString& path) { LoadDroppedFile(path); };
    m_combo->SetDropTarget(new BinaryFileDropTarget(load));
    SetDropTarget(new BinaryFileDropTarget(load));
    m_combo->Bind(wxEVT_TEXT_ENTER, &zdxBinaryCompareFrm::OnComboEnter, this);
    m_combo->Bind(wxEVT_COMBOBOX, &zdxBinaryCompareFrm::OnComboSelect, this);
    m_open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenFileDialog(); });
    m_close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseFile(); });
}

wxString zdxBinaryCompareFrm::GetFileName() const
{
    return m_combo->GetValue();
}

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
    m_close->Enable(loaded);
}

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

void zdxBinaryCompareFrm::DrawList(unsigned char side)
{
    const orvThemes::Compare* compare =
        orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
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
    m_open->Enable(enable);
    m_close->Enable(enable && m_loaded);
}

void zdxBinaryCompareFrm::SetButtonsStatus(bool enable)
{
    m_close->Enable(enable);
}

bool zdxBinaryCompareFrm::TryToLoadFileBin(const wxString& path)
{
    if (path.empty())
        return false;
    m_combo->SetValue(path);
    m_controller.EnableGoButton(true);
    ClearBinaryCtrl();
    m_view->Disable();
    CBinModes* modes = m_controller.GetHost().GetBinModes();
    const bool loaded = modes && modes->LoadFileName(path, m_side, false);
    SetLoaded(loaded);
    m_pending = loaded;
    if (loaded) {
        m_controller.UpdateTabCaption();
        if (m_controller.LoadBeforeCompare())
            m_controller.OnBinaryRefresh(m_side, true);
    }
    return loaded;
}

void zdxBinaryCompareFrm::LoadDroppedFile(const wxString& path)
{
    wxString trimmed = path;
    trimmed.Trim(true).Trim(false);
    if (!wxFileName::FileExists(trimmed)) {
        ZDxMessageBox(L"Warning: You are trying to load a folder into a non-Folder mode session. "
                      L"\nPlease change session's mode first.",
                      zdxBoxStyle::kOkError);
        return;
    }
    if (TryToLoadFileBin(trimmed))
        SetItemCountBin(-1);
}

void zdxBinaryCompareFrm::OpenFileDialog()
{
    zdxBinarySession* session = m_controller.GetHost().GetBinarySession();
    if (!session)
        return;
    wxString folder = wxGetHomeDir() + "/";
    if (!m_combo->GetValue().empty())
        folder = m_combo->GetValue();
    const wxString chosen = m_chooser ? m_chooser(folder, m_side) : wxString();
    if (!chosen.empty())
        TryToLoadFileBin(chosen);
}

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
    session->paths[m_side - 1].clear();
    session->named[m_side - 1] = false;
    SetItemCountBin(0);
    m_controller.UpdateTabCaption();
}

void zdxBinaryCompareFrm::OnComboEnter(wxCommandEvent&)
{
    TryToLoadFileBin(m_combo->GetValue());
}

void zdxBinaryCompareFrm::OnComboSelect(wxCommandEvent&)
{
    const int index = m_combo->GetSelection();
    if (index == wxNOT_FOUND)
        return;
    TryToLoadFileBin(m_combo->GetString(static_cast<unsigned>(index)));
}
