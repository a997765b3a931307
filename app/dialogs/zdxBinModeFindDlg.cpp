/*
 * Builds the binary find form and turns the state of its controls into a search request.
 * Construction runs Init and then Create, which has CreateControls fill the control pointers
 * before Down is preselected. While the dialog is up, the ASCII box decides whether Match Case can
 * be used, and a Find Next click copies the controls into the record obtained from the frame
 * before starting the search there.
 */
#include "dialogs/zdxBinModeFindDlg.h"

#include "dialogs/DialogCreation.h"
#include "dialogs/FindDialogLayout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(zdxBinModeFindDlg, zdDialog);

namespace {

enum
{
    ID_FIND_TEXT = 10042,
    ID_ASCII = 10043,
    ID_MATCH_CASE = 10044,
    ID_UP = 10045,
    ID_DOWN = 10046,
    ID_FIND_NEXT = 10047
};

} // namespace

wxBEGIN_EVENT_TABLE(zdxBinModeFindDlg, zdDialog) EVT_CLOSE(zdxBinModeFindDlg::OnCloseWindow)
    EVT_CHECKBOX(ID_ASCII, zdxBinModeFindDlg::OnFindASCIICheck)
        EVT_BUTTON(ID_FIND_NEXT, zdxBinModeFindDlg::OnFindNextClick) wxEND_EVENT_TABLE()

            zdxBinModeFindDlg::zdxBinModeFindDlg(zdxBinFindTarget* frame, stBinFindParams*,
                                                 wxWindow* parent, const wxString&, int id,
                                                 const wxString& caption, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : m_frame(frame)
{
    // Init has to come before Create: the control pointers have no initialisers in the class, and
    // clearing them later would lose the controls just built. It leaves m_frame alone, which the
    // initialiser list has already set.
    Init();
    Create(parent, id, caption, pos, size, style);
}

void zdxBinModeFindDlg::Init()
{
    m_label = nullptr;
    m_findText = nullptr;
    m_ascii = m_matchCase = nullptr;
    m_up = m_down = nullptr;
    m_findNext = m_close = nullptr;
}

bool zdxBinModeFindDlg::Create(wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                  [this] { CreateControls(); }))
        return false;
    // Reached only after a successful creation, because m_down is filled while CreateControls
    // runs.
    m_down->SetValue(true);
    return true;
}

void zdxBinModeFindDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    wxBoxSizer* left = AddFindWhatRow(this, top, ID_FIND_TEXT, m_label, m_findText);

    auto* hintRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(hintRow, 0, wxEXPAND | wxALL, 5);
    auto* hint = new wxStaticText(
        this, wxID_STATIC,
        _("HEX string should have two characters per byte and each byte\nmay be separated from "
          "another with a space:\nExample: FF FE FD or FFFEFD"));
    hintRow->Add(hint, 0, wxEXPAND | wxALL, 5);

    auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(optionsRow, 0, wxEXPAND | wxALL, 5);
    auto* checks = new wxBoxSizer(wxVERTICAL);
    optionsRow->Add(checks, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_ascii = new wxCheckBox(this, ID_ASCII, _("Find A&SCII"));
    checks->Add(m_ascii, 0, wxALL, 5);
    m_matchCase = new wxCheckBox(this, ID_MATCH_CASE, _("&Match Case"));
    // Starts disabled to agree with the unticked ASCII box; OnFindASCIICheck keeps the two in step
    // afterwards.
    m_matchCase->Disable();
    checks->Add(m_matchCase, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    optionsRow->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddDirectionBox(this, optionsRow, wxEXPAND | wxALL, ID_UP, _("&Up            "), ID_DOWN,
                    _("&Down        "), m_up, m_down);

    AddFindButtons(this, top, ID_FIND_NEXT, m_findNext, wxID_CANCEL, _("&Close"), m_close);

    m_label->SetLabel(_("Find what:"));
}

void zdxBinModeFindDlg::OnCloseWindow(wxCloseEvent&)
{
    // EndModal needs a running ShowModal, so the dialog has to be shown modally.
    EndModal(wxID_OK);
}

void zdxBinModeFindDlg::OnFindASCIICheck(wxCommandEvent&)
{
    m_matchCase->Enable(m_ascii->GetValue());
}

void zdxBinModeFindDlg::OnFindNextClick(wxCommandEvent&)
{
    // The record is fetched anew on each click; without a frame or a record the click does
    // nothing.
    stBinFindParams* params = m_frame ? m_frame->GetFindParams() : nullptr;
    if (!params)
        return;
    params->kind = m_ascii->GetValue() ? 1 : 0;
    // A disabled box keeps its tick, so the enabled state is tested as well. Tick ASCII, tick
    // Match Case, untick ASCII: the record gets kind 0 and matchCase 0.
    params->matchCase = (m_matchCase->IsEnabled() && m_matchCase->GetValue()) ? 1 : 0;
    params->direction = m_down->GetValue() ? 1 : 0;
    params->pattern = m_findText->GetValue();
    // FindNext takes no arguments, so the record must be complete before this call.
    m_frame->FindNext();
}
