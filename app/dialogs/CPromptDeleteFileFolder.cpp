/*
 * Lets the user pick which copy of an item to delete and reports the pick in m_delType beside the
 * modal result. The constructor keeps the question, builds the controls, and then has
 * InItVariables enable just the sides that DecideDeleteChoices offers for the asking window's
 * mode. Radio clicks and answers both pass through UpdateDelType, which accepts only an offered
 * side. Before a Yes ends the dialog, the side is checked once more against the offered ones.
 * Viewing the full paths leaves the dialog open.
 */
#include "dialogs/CPromptDeleteFileFolder.h"

#include "appgui/DcTextMeasurer.h"
#include "dialogs/DialogCreation.h"
#include "files/PathShortening.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPromptDeleteFileFolder, zdDialog);

namespace {

enum
{
    ID_DELETE_FIRST = 10068,
    ID_DELETE_SECOND = 10070,
    ID_DELETE_THIRD = 10072,
    ID_DELETE_ALL = 10073,
    ID_YES = 10074,
    ID_YES_TO_ALL = 10075,
    ID_VIEW_ALL = 10076,
    ID_ABORT = 10077,
    ID_DELETE_CANCEL = 10078
};

// The position in this array is the side number used throughout: 0 first, 1 second, 2 third, 3
// all, the same as in m_choice, m_choices.offered and m_delType. The ids have gaps (10069 and
// 10071 are absent), so a side cannot be computed by subtraction.
const int kChoiceIds[4] = {ID_DELETE_FIRST, ID_DELETE_SECOND, ID_DELETE_THIRD, ID_DELETE_ALL};

} // namespace

wxBEGIN_EVENT_TABLE(CPromptDeleteFileFolder,
                    zdDialog) EVT_CLOSE(CPromptDeleteFileFolder::OnCloseWindow)
    EVT_RADIOBUTTON(ID_DELETE_FIRST, CPromptDeleteFileFolder::OnChoice)
        EVT_RADIOBUTTON(ID_DELETE_SECOND, CPromptDeleteFileFolder::OnChoice)
            EVT_RADIOBUTTON(ID_DELETE_THIRD, CPromptDeleteFileFolder::OnChoice)
                EVT_RADIOBUTTON(ID_DELETE_ALL, CPromptDeleteFileFolder::OnChoice)
                    EVT_BUTTON(ID_YES, CPromptDeleteFileFolder::OnAnswer)
                        EVT_BUTTON(ID_YES_TO_ALL, CPromptDeleteFileFolder::OnAnswer)
                            EVT_BUTTON(ID_VIEW_ALL, CPromptDeleteFileFolder::OnViewAll)
                                EVT_BUTTON(ID_ABORT, CPromptDeleteFileFolder::OnAnswer)
                                    EVT_BUTTON(ID_DELETE_CANCEL, CPromptDeleteFileFolder::OnAnswer)
                                        wxEND_EVENT_TABLE()

                                            CPromptDeleteFileFolder::CPromptDeleteFileFolder(
                                                zdxCompareWindowLink* frame,
                                                const ConfirmDialogStruct& question,
                                                wxWindow* parent, int id, const wxString& caption,
                                                const wxPoint& pos, const wxSize& size, long style)
    : m_frame(frame), m_question(question)
{
    Create(parent, id, caption, pos, size, style);
    // Comes after Create and before InItVariables, which needs the controls to exist and takes
    // m_delType as the preferred side.
    m_delType = question.delType;
    InItVariables();
}

bool CPromptDeleteFileFolder::Create(wxWindow* parent, int id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this] { CreateControls(); });
}

void CPromptDeleteFileFolder::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // The cells fill row by row: a radio button and its path for sides 0 to 2, then "Delete All"
    // alone in the fourth row.
    auto* grid = new wxFlexGridSizer(4, 2, 0, 0);
    top->Add(grid, 0, wxALL, 0);
    const wxString labels[4] = {_("Delete 'First'"), _("Delete 'Second'"), _("Delete 'Third'"),
                                _("Delete All")};
    for (int side = 0; side < 4; ++side) {
        // wxRB_GROUP on the first button only makes the four one group; on another one it would
        // start a second group.
        m_choice[side] = new wxRadioButton(this, kChoiceIds[side], labels[side], wxDefaultPosition,
                                           wxDefaultSize, side == 0 ? wxRB_GROUP : 0);
        m_choice[side]->SetValue(false);
        grid->Add(m_choice[side], 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        if (side < 3) {
            m_pathText[side] = new wxStaticText(this, wxID_STATIC, wxEmptyString);
            grid->Add(m_pathText[side], 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND | wxALL, 0);
    // Each answer has its Alt key, as the toolkit's own questions have.
    m_yes = new wxButton(this, ID_YES, _("  &Yes  "));
    m_yesToAll = new wxButton(this, ID_YES_TO_ALL, _("     Yes to &All     "));
    auto* cancel = new wxButton(this, ID_DELETE_CANCEL, _("  &Cancel  "));
    // Enter deletes nothing: only a click on Yes does.
    cancel->SetDefault();
    wxButton* const all[] = {m_yes, m_yesToAll,
                             new wxButton(this, ID_VIEW_ALL, _("      &View full Path      ")),
                             new wxButton(this, ID_ABORT, _("  A&bort  ")), cancel};
    for (wxButton* button : all)
        buttons->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Yields -1 when there is no asking window; DecideDeleteChoices then gets that in place of a
// compare mode.
int CPromptDeleteFileFolder::AskingMode() const
{
    return m_frame ? m_frame->GetCompareMode() : -1;
}

// Fills shown with copies cut to the room beside each radio button and leaves m_question
// untouched, because OnViewAll needs the full paths. An empty path stays empty.
void CPromptDeleteFileFolder::ShortenPaths(wxString (&shown)[3]) const
{
    const wxString* full[3] = {&m_question.firstPath, &m_question.secondPath,
                               &m_question.thirdPath};
    DcTextMeasurer measurer(const_cast<CPromptDeleteFileFolder*>(this));
    for (int side = 0; side < 3; ++side) {
        shown[side] = *full[side];
        if (shown[side].empty())
            continue;
        // What remains of the dialog's width after the radio button and 30 pixels: a dialog of 500
        // with a button of 120 leaves 350 for the path.
        const int width = GetScreenRect().width - m_choice[side]->GetScreenRect().width - 30;
        const wxRect available(0, 0, width, 0);
        GetShortenPath(shown[side], &available, &measurer, nullptr);
    }
}

void CPromptDeleteFileFolder::InItVariables()
{
    // Everything starts disabled, so a side that is not offered needs no further handling below
    // and its path text stays empty.
    for (int side = 0; side < 4; ++side) {
        m_choice[side]->Disable();
        if (side < 3)
            m_pathText[side]->Disable();
    }
    m_choices = DecideDeleteChoices(m_question, AskingMode());
    if (m_choices.Any()) {
        wxString shown[3];
        ShortenPaths(shown);
        for (int side = 0; side < 3; ++side) {
            if (!m_choices.offered[side])
                continue;
            m_pathText[side]->SetLabel(shown[side]);
            m_pathText[side]->Enable();
            m_choice[side]->Enable();
        }
        m_choice[3]->Enable(m_choices.offered[3]);
    }
    // A negative side means there is nothing to choose: m_delType keeps the question's value, no
    // radio button is set, and both Yes buttons are disabled. Otherwise the result may differ from
    // the preferred side, so it is written back.
    const int side = ChooseOfferedSide(m_choices, m_delType);
    if (side >= 0) {
        m_delType = side;
        m_choice[side]->SetValue(true);
    }
    m_yes->Enable(side >= 0);
    m_yesToAll->Enable(side >= 0);
}

// Scans from "Delete All" down and stops at the first button that is both set and offered. If none
// qualifies, m_delType keeps its earlier value, which is why OnAnswer checks it again.
void CPromptDeleteFileFolder::UpdateDelType()
{
    for (int side = 3; side >= 0; --side) {
        if (m_choice[side]->GetValue() && m_choices.offered[side]) {
            m_delType = side;
            return;
        }
    }
}

void CPromptDeleteFileFolder::OnChoice(wxCommandEvent& event)
{
    // Sets all four buttons explicitly, so that exactly the clicked one is on: id 10070 turns on
    // side 1 and clears 0, 2 and 3.
    for (int side = 0; side < 4; ++side)
        m_choice[side]->SetValue(kChoiceIds[side] == event.GetId());
    UpdateDelType();
}

void CPromptDeleteFileFolder::OnAnswer(wxCommandEvent& event)
{
    UpdateDelType();
    const bool deletes = event.GetId() == ID_YES || event.GetId() == ID_YES_TO_ALL;
    // ChooseOfferedSide must return the very side held in m_delType; any other result means that
    // side is not on offer, and the answer becomes Cancel instead of deleting a different copy.
    // Abort and Cancel skip this test, as they delete nothing.
    if (deletes && ChooseOfferedSide(m_choices, m_delType) != m_delType) {
        EndModal(zdxDELETE_CANCEL); // nothing the user can see is chosen
        return;
    }
    switch (event.GetId()) {
    case ID_YES:
        EndModal(zdxDELETE_YES);
        break;
    case ID_YES_TO_ALL:
        EndModal(zdxDELETE_YES_TO_ALL);
        break;
    case ID_ABORT:
        EndModal(zdxDELETE_ABORT);
        break;
    default:
        EndModal(zdxDELETE_CANCEL);
        break;
    }
}

void CPromptDeleteFileFolder::OnCloseWindow(wxCloseEvent&)
{
    // Keeps m_delType in step with the radio buttons even when the dialog is closed without an
    // answer.
    UpdateDelType();
    EndModal(zdxDELETE_CANCEL);
}

void CPromptDeleteFileFolder::OnViewAll(wxCommandEvent&)
{
    // The paths are laid out by the asking window's mode, so without a window there is nothing to
    // show. An empty text brings up no message box either.
    if (!m_frame)
        return;
    const wxString text = FullPathsText(m_question, AskingMode());
    if (!text.empty())
        ZDxMessageBox(text.wc_str(), wxOK | wxICON_INFORMATION);
}
