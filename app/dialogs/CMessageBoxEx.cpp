/*
 * Builds a modal question box that holds the buttons of all the sets at once, then hides and
 * disables those the requested set does not use. RunMessageBoxEx constructs the box on the stack,
 * and the constructor stores the question before creating the controls, because that step already
 * picks buttons, sizes the label and fetches the picture. A click becomes an answer code through
 * one table, which also decides which buttons get a handler. Closing the box or pressing Escape
 * gives the Abort code. The check box state is mirrored in a member, which goes into the reply
 * with the code.
 */
#include "dialogs/CMessageBoxEx.h"

#include "dialogs/DialogCreation.h"
#include "dialogs/DialogPictures.h"
#include "dialogs/MessageLineCount.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <map>

wxIMPLEMENT_DYNAMIC_CLASS(CMessageBoxEx, wxDialog);

namespace {

enum
{
    // The sets do not share their Yes, No and Cancel buttons: each is a separate window with its
    // own id, even where the answer is the same. The numbers follow 10215, the default id of the
    // dialog itself.
    ID_MESSAGE_STATIC = 10216,
    ID_MESSAGE_ICON = 10217,
    ID_MSGBOX_OK = 10218,
    ID_MSGBOX_ABORT = 10219,
    ID_MSGBOX_YES_TO_ALL = 10220,
    ID_NO_TO_ALL = 10221,
    ID_YNYANAC_CANCEL = 10222,
    ID_YNYANAC_NO = 10223,
    ID_YNYANAC_YES = 10224,
    ID_YNC_YES = 10225,
    ID_YNC_NO = 10226,
    ID_YNC_CANCEL = 10227,
    ID_YESNO_YES = 10228,
    ID_YESNO_NO = 10229,
    ID_DN_SHOW_CHECK = 10230
};

// Ties button ids to modal results; several ids may share one, as ID_YNYANAC_YES, ID_YNC_YES and
// ID_YESNO_YES all give zdxANSWER_YES. BindHandlers walks this same table, so a new button needs
// an entry here or its click ends nothing. The map is built on the first call and lives until the
// program ends, so a reference to it can be handed out.
const std::map<int, int>& AnswerOfButton()
{
    static const std::map<int, int> answers = {{ID_MSGBOX_OK, zdxANSWER_OK},
                                               {ID_MSGBOX_ABORT, zdxANSWER_ABORT},
                                               {ID_MSGBOX_YES_TO_ALL, zdxANSWER_YES_TO_ALL},
                                               {ID_NO_TO_ALL, zdxANSWER_NO_TO_ALL},
                                               {ID_YNYANAC_CANCEL, zdxANSWER_CANCEL},
                                               {ID_YNYANAC_NO, zdxANSWER_NO},
                                               {ID_YNYANAC_YES, zdxANSWER_YES},
                                               {ID_YNC_YES, zdxANSWER_YES},
                                               {ID_YNC_NO, zdxANSWER_NO},
                                               {ID_YNC_CANCEL, zdxANSWER_CANCEL},
                                               {ID_YESNO_YES, zdxANSWER_YES},
                                               {ID_YESNO_NO, zdxANSWER_NO}};
    return answers;
}

// Hiding takes the window out of the sizer's layout, and disabling it as well keeps it from taking
// input. Offer undoes both steps, so a change to one function needs the matching change in the
// other.
void Drop(wxWindow* window)
{
    window->Hide();
    window->Disable();
}

void Offer(wxWindow* window)
{
    window->Enable();
    window->Show();
}

} // namespace

CMessageBoxEx::CMessageBoxEx(const wchar_t* message, int buttonSet, int iconKind, bool withAbort,
                             wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Init();
    // A null message is accepted and shown as an empty one.
    m_message = message ? wxString(message) : wxString();
    // The no-default bit picks the default answer; it is not a set of its own.
    m_buttonSet = buttonSet & ~wxNO_DEFAULT;
    // wxNO_DEFAULT is 128, so a Yes/No question with No preferred arrives as 10 + 128 = 138 and is
    // split into set 10 and m_noDefault true. Unmasked, 138 would match no case and be treated as
    // the OK set.
    m_noDefault = (buttonSet & wxNO_DEFAULT) != 0;
    m_iconKind = iconKind;
    m_withAbort = withAbort;
    m_dontShowChecked = false;
    // Has to come last: CreateControls reads the message, button set, icon kind and both flags
    // stored above.
    Create(parent, id, caption, pos, size, style);
}

// The control pointers stay null until CreateControls fills them; UpdateWindowHeight and
// UpdateItemRectOnDLG test for null before they touch a control.
void CMessageBoxEx::Init()
{
    m_messageIcon = nullptr;
    m_messageStatic = nullptr;
    m_bDoNotShowAgain = nullptr;
    m_btnOK = m_btnAbort = m_btnYesToAll = m_btnNotoAll = nullptr;
    m_btnYNYANACCancel = m_btnYNYANACNo = m_btnYNYANANCYes = nullptr;
    m_btnYNCCancel = m_btnYNCNo = m_btnYNCYes = m_btnYESNONo = m_btnYNYes = nullptr;
}

bool CMessageBoxEx::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    if (!CreateDialogWithControls(
            *this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, "dialog"))
        return false;
    // The fixed title replaces the caption passed in, and is set only when creation has succeeded.
    SetTitle(_("ZandolinX"));
    return true;
}

// The dialog is the parent and deletes the button; the sizer only places it. Buttons stand in the
// row in the order of the calls.
wxButton* CMessageBoxEx::AddButton(wxSizer* row, int id, const char* name, const wxString& label)
{
    auto* button = new wxButton(this, id, label, wxDefaultPosition, wxSize(104, 29));
    button->SetName(name);
    row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return button;
}

void CMessageBoxEx::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* messageRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(messageRow, 0, wxALL, 5);
    m_messageIcon = new wxStaticBitmap(this, ID_MESSAGE_ICON, wxNullBitmap);
    m_messageIcon->SetName("IDC_MESSAGE_ICON");
    messageRow->Add(m_messageIcon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_messageStatic = new wxStaticText(this, ID_MESSAGE_STATIC, _("Label"));
    m_messageStatic->SetName("IDC_MESSAGE_STATIC");
    messageRow->Add(m_messageStatic, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttonRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_bDoNotShowAgain = new wxCheckBox(this, ID_DN_SHOW_CHECK, _("Do not show this message again"),
                                       wxDefaultPosition, wxSize(264, 22));
    m_bDoNotShowAgain->SetName("IDC_DN_SHOW_CHECK");
    buttonRow->Add(m_bDoNotShowAgain, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_btnOK = AddButton(buttonRow, ID_MSGBOX_OK, "IDC_OK_BTN", _("&OK"));
    m_btnAbort = AddButton(buttonRow, ID_MSGBOX_ABORT, "IDC_ABORT_BTN", _("&Abort"));
    m_btnYesToAll =
        AddButton(buttonRow, ID_MSGBOX_YES_TO_ALL, "IDC_YNYANAC_YES_TO_ALL", _("Yes to All"));
    m_btnNotoAll = AddButton(buttonRow, ID_NO_TO_ALL, "IDC_YNYANAC_NO_TO_ALL", _("N&o to All"));
    m_btnYNYANACCancel =
        AddButton(buttonRow, ID_YNYANAC_CANCEL, "IDC_YNYANAC_CANCEL", _("&Cancel"));
    m_btnYNYANACNo = AddButton(buttonRow, ID_YNYANAC_NO, "IDC_YNYANAC_NO", _("&No"));
    m_btnYNYANANCYes = AddButton(buttonRow, ID_YNYANAC_YES, "IDC_YNYANAC_YES", _("&Yes"));
    m_btnYNCCancel = AddButton(buttonRow, ID_YNC_CANCEL, "IDC_YNC_CANCEL", _("&Cancel"));
    m_btnYNCNo = AddButton(buttonRow, ID_YNC_NO, "IDC_YNC_NO", _("&No"));
    m_btnYNCYes = AddButton(buttonRow, ID_YNC_YES, "IDC_YNC_YES", _("&Yes"));
    m_btnYESNONo = AddButton(buttonRow, ID_YESNO_NO, "IDC_YESNO_NO", _("&No"));
    m_btnYNYes = AddButton(buttonRow, ID_YESNO_YES, "IDC_YESNO_YES", _("&Yes"));

    // The order of these calls matters. Buttons are chosen before the focus is given, since a
    // hidden or disabled window cannot take it, and the message replaces the placeholder text
    // before UpdateWindowHeight reads the label's rectangle.
    BindHandlers();
    ChooseButtons();
    FocusDefaultAnswer();
    m_messageStatic->SetLabel(m_message);
    UpdateWindowHeight();
    SetIcon();
    m_dontShowChecked = false;
    m_bDoNotShowAgain->SetValue(false);
}

// Return answers with the focused button; left on the check box, it would tick it.
void CMessageBoxEx::FocusDefaultAnswer()
{
    // OK serves SET_OK and every unlisted set, where m_noDefault has no effect. Each case below
    // must name a button that ChooseButtons leaves visible for the same set.
    wxButton* answer = m_btnOK;
    switch (m_buttonSet) {
    case SET_YES_NO_ALL_CANCEL:
        answer = m_noDefault ? m_btnYNYANACNo : m_btnYNYANANCYes;
        break;
    case SET_YES_NO_CANCEL:
        answer = m_noDefault ? m_btnYNCNo : m_btnYNCYes;
        break;
    case SET_YES_NO:
        answer = m_noDefault ? m_btnYESNONo : m_btnYNYes;
        break;
    default:
        break;
    }
    answer->SetDefault();
    answer->SetFocus();
}

void CMessageBoxEx::BindHandlers()
{
    // OnAnswer is bound only to ids from the table, which is why its lookup with at() finds an
    // entry for each click.
    for (const auto& [id, answer] : AnswerOfButton())
        Bind(wxEVT_BUTTON, &CMessageBoxEx::OnAnswer, this, id);
    Bind(wxEVT_CHECKBOX, &CMessageBoxEx::Onm_bDoNotShowAgainClick, this, ID_DN_SHOW_CHECK);
    Bind(wxEVT_CLOSE_WINDOW, &CMessageBoxEx::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CMessageBoxEx::OnCharHook, this);
}

void CMessageBoxEx::ChooseButtons()
{
    wxWindow* const fiveSet[] = {m_btnYNYANANCYes, m_btnYNYANACNo, m_btnYesToAll, m_btnNotoAll,
                                 m_btnYNYANACCancel};
    wxWindow* const threeSet[] = {m_btnYNCYes, m_btnYNCNo, m_btnYNCCancel};
    wxWindow* const twoSet[] = {m_btnYNYes, m_btnYESNONo};
    // The five-button set is dropped up front and brought back only by its own case, so the other
    // cases need not mention it. Abort survives only in the default case with m_withAbort set, and
    // the check box disappears only with the five-button set.
    for (wxWindow* button : fiveSet)
        Drop(button);
    switch (m_buttonSet) {
    case SET_YES_NO_ALL_CANCEL:
        for (wxWindow* button : twoSet)
            Drop(button);
        for (wxWindow* button : threeSet)
            Drop(button);
        for (wxWindow* window :
             {(wxWindow*)m_bDoNotShowAgain, (wxWindow*)m_btnOK, (wxWindow*)m_btnAbort})
            Drop(window);
        for (wxWindow* button : fiveSet)
            Offer(button);
        break;
    case SET_YES_NO_CANCEL:
        Drop(m_btnOK);
        Drop(m_btnAbort);
        for (wxWindow* button : twoSet)
            Drop(button);
        break;
    case SET_YES_NO:
        Drop(m_btnOK);
        Drop(m_btnAbort);
        for (wxWindow* button : threeSet)
            Drop(button);
        break;
    default:
        for (wxWindow* button : twoSet)
            Drop(button);
        for (wxWindow* button : threeSet)
            Drop(button);
        if (!m_withAbort)
            Drop(m_btnAbort);
        break;
    }
}

// The label gets room for every line of the message; the controls below it and the
// dialog grow by the same amount.
void CMessageBoxEx::UpdateWindowHeight()
{
    if (!m_messageStatic)
        return;
    const wxRect label = m_messageStatic->GetRect();
    // Four pixels are held back unless the label is narrower than 6: a width of 200 leaves 196
    // usable, while 5 stays 5.
    const double usable = label.width >= 6 ? label.width - 4 : label.width;
    if (usable <= 0)
        return;
    wxClientDC dc(m_messageStatic);
    // The line count is measured with this context, so it needs the label's own font or the count
    // would not fit the text as drawn.
    dc.SetFont(m_messageStatic->GetFont());
    const int lineHeight = dc.GetTextExtent("W").GetHeight();
    const int lines = CountMessageLines(m_message, usable, [&dc](const wxString& text) {
        return dc.GetMultiLineTextExtent(text).GetWidth();
    });
    // Each line gets 2 extra pixels and the label 6 more. With a text height of 13, three lines
    // give 3 * 15 = 45 and a label of 51; if the label was 15 tall, growth is 36. A label taller
    // than needed makes growth negative, and the controls move up.
    const int height = lines * (lineHeight + 2);
    if (height <= 0)
        return;
    const int growth = height + 6 - label.height;
    m_messageStatic->SetSize(label.x, label.y, label.width, height + 6);
    m_messageStatic->SetMinSize(wxSize(label.width, height + 6));
    const wxRect dialogRect = GetRect();
    for (wxWindow* item :
         {(wxWindow*)m_bDoNotShowAgain, (wxWindow*)m_btnOK, (wxWindow*)m_btnAbort,
          (wxWindow*)m_btnYNYes, (wxWindow*)m_btnYESNONo, (wxWindow*)m_btnYNCYes,
          (wxWindow*)m_btnYNCNo, (wxWindow*)m_btnYNCCancel, (wxWindow*)m_btnYNYANANCYes,
          (wxWindow*)m_btnYNYANACNo, (wxWindow*)m_btnYesToAll, (wxWindow*)m_btnNotoAll,
          (wxWindow*)m_btnYNYANACCancel})
        UpdateItemRectOnDLG(item, &dialogRect, growth);
    // A lone OK takes over Abort's place in the row. This has to follow the loop, because Abort's
    // rectangle must already include the shift.
    if (m_buttonSet == SET_OK && !m_withAbort && m_btnOK && m_btnAbort) {
        m_btnAbort->Hide();
        m_btnOK->SetSize(m_btnAbort->GetRect());
    }
    const wxSize size = GetSize();
    SetMinSize(wxSize(size.x, size.y + growth));
    SetSize(wxSize(size.x, size.y + growth));
}

// A child's rectangle is relative to its parent, so adding dy is enough to move it; dialogRect is
// only checked for null.
void CMessageBoxEx::UpdateItemRectOnDLG(wxWindow* item, const wxRect* dialogRect, int dy)
{
    if (!item || !dialogRect)
        return;
    const wxRect rect = item->GetRect();
    item->SetSize(rect.x, rect.y + dy, rect.width, rect.height);
}

void CMessageBoxEx::SetIcon()
{
    const wxBitmap picture = MessageBoxPicture(m_iconKind);
    // Without a usable picture the control keeps the null bitmap it was created with.
    if (picture.IsOk())
        m_messageIcon->SetBitmap(picture);
}

void CMessageBoxEx::OnAnswer(wxCommandEvent& event)
{
    EndModal(AnswerOfButton().at(event.GetId()));
}

void CMessageBoxEx::Onm_bDoNotShowAgainClick(wxCommandEvent& event)
{
    m_dontShowChecked = event.IsChecked();
}

void CMessageBoxEx::OnClose(wxCloseEvent&)
{
    // The event is not skipped, so a close request only ends the modal loop; the box itself goes
    // when RunMessageBoxEx returns.
    EndModal(zdxANSWER_ABORT);
}

// Escape closes the box as its close box does: none of its buttons is a Cancel the
// toolkit would press.
void CMessageBoxEx::OnCharHook(wxKeyEvent& event)
{
    // HasAnyModifiers counts Shift as well, so only a bare Escape closes the box. Skipping other
    // keys lets Tab, Return and the Alt keys reach their usual handling.
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
        EndModal(zdxANSWER_ABORT);
    else
        event.Skip();
}

zdxMessageBoxExReply RunMessageBoxEx(const zdxMessageBoxExQuestion& question, wxWindow* parent,
                                     bool withAbort)
{
    // The constructor copies the text into m_message, so the pointer only has to last for this
    // call.
    CMessageBoxEx box(question.message.wc_str(), static_cast<int>(question.buttons),
                      static_cast<int>(question.icon), withAbort, parent);
    zdxMessageBoxExReply reply;
    reply.code = box.ShowModal();
    // Read whatever the answer was, Abort included. With the five-button set it stays false, as
    // the check box is hidden.
    reply.dontShowAgain = box.m_dontShowChecked;
    return reply;
}
