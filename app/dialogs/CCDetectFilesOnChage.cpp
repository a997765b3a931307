/*
 * Asks what to do about a changed file and keeps the answer for the caller. Each button carries a
 * choice and a modal result; Answer() stores the first and ends the dialog with the second. The
 * caller needs GetChoice() after ShowModal(), because Yes and All end with the same result.
 */
#include "dialogs/CCDetectFilesOnChage.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CCDetectFilesOnChage::CCDetectFilesOnChage(wxWindow* parent, const wxString& message, wxWindowID id,
                                           const wxString& caption, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    // Set before the window is created; it keeps the buttons' command events from travelling on to
    // the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Fitted before the message is set, as the dialog always was: the message area
    // is large enough for a path of several lines.
    m_message->SetLabelText(message);
}

void CCDetectFilesOnChage::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_message = new wxStaticText(this, kMessageId, wxString(), wxDefaultPosition, wxSize(300, 200),
                                 wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(m_message, 1, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The button's id and its result are separate: All has the id 15007 but ends with wxID_OK.
    // None has wxID_CANCEL as its id, which is how Escape and the close box reach it.
    const struct
    {
        int id;
        const char* label;
        Choice choice;
        int result;
    } buttons[] = {
        {wxID_OK, wxTRANSLATE("&Yes"), Choice::Yes, wxID_OK},
        {wxID_NO, wxTRANSLATE("&No"), Choice::No, wxID_NO},
        {kAllId, wxTRANSLATE("&All"), Choice::All, wxID_OK},
        {wxID_CANCEL, wxTRANSLATE("None"), Choice::None, wxID_CANCEL},
    };
    for (const auto& b : buttons) {
        // wxTRANSLATE only marks the label for the catalogue; the translation is looked up here,
        // in the language now in use.
        auto* button = new wxButton(this, b.id, wxGetTranslation(b.label));
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // Copied because the handler outlives both the loop and the local table.
        const Choice choice = b.choice;
        const int result = b.result;
        button->Bind(wxEVT_BUTTON,
                     [this, choice, result](wxCommandEvent&) { Answer(choice, result); });
    }
}

wxString CCDetectFilesOnChage::GetMessage() const
{
    // SetLabelText() escapes ampersands and this call undoes it, so a path such as "a&b" comes
    // back unchanged.
    return m_message->GetLabelText();
}

void CCDetectFilesOnChage::Answer(Choice choice, int result)
{
    // Stored before the modal loop ends, so it is ready when ShowModal() returns.
    m_choice = choice;
    EndModal(result);
}
