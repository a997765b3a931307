/*
 * Edits one text in place and reports the outcome to the owner window once. Enter and loss of
 * focus accept, Escape cancels, and destruction before any of these counts as a cancel. EndEdit
 * sets finished_ before calling Report, because Report moves the focus and the resulting focus
 * event must not end the edit again.
 */
#include "treelist/orvEditTextCtrl.h"

#include "treelist/model/TreeListArithmetic.h"
#include "treelist/orvTreeListMainWindow.h"

#include <wx/app.h>

wxBEGIN_EVENT_TABLE(orvEditTextCtrl, wxTextCtrl) EVT_CHAR(orvEditTextCtrl::OnChar)
    EVT_KEY_UP(orvEditTextCtrl::OnKeyUp) EVT_KILL_FOCUS(orvEditTextCtrl::OnKillFocus)
        wxEND_EVENT_TABLE()

            orvEditTextCtrl::orvEditTextCtrl(wxWindow* parent, wxWindowID id, bool* accept,
                                             wxString* result, orvTreeListMainWindow* owner,
                                             const wxString& value, const wxPoint& pos,
                                             const wxSize& size, long style,
                                             const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style | wxSIMPLE_BORDER, validator, name),
      owner_(owner), accept_(accept), result_(result), startValue_(value)
{
    *accept_ = false;
    // Both targets are written again in Report, so they must outlive the editor.
    result_->clear();
}

orvEditTextCtrl::~orvEditTextCtrl()
{
    if (!finished_) {
        finished_ = true;
        Report(true);
    }
}

void orvEditTextCtrl::Report(bool cancel)
{
    if (!owner_)
        return;
    orvTreeListMainWindow* owner = owner_;
    *accept_ = !cancel;
    *result_ = cancel ? startValue_ : GetValue();
    // The argument is true when the text is unchanged, as it is after a cancel. Both targets are
    // filled before this call.
    owner->OnRenameAccept(*result_ == startValue_);
    owner->editControl_ = nullptr;
    owner->Rows().ClearEditItem();
    owner->SetFocus();
    // Focus that was moving elsewhere lands there after this; take it back then.
    owner->CallAfter(&orvTreeListMainWindow::SetFocus);
    // Makes a later Report return at once.
    owner_ = nullptr;
}

// Destroy only schedules the deletion, so the calling handler can still use its members
// afterwards.
void orvEditTextCtrl::EndEdit(bool cancel)
{
    if (finished_)
        return;
    finished_ = true;
    Report(cancel);
    Destroy();
}

bool orvEditTextCtrl::Destroy()
{
    Hide();
    // Deleting now would free the editor under its own key or focus handler.
    if (wxTheApp && !wxTheApp->IsScheduledForDestruction(this))
        wxTheApp->ScheduleForDestruction(this);
    return true;
}

void orvEditTextCtrl::OnChar(wxKeyEvent& event)
{
    if (finished_) {
        event.Skip();
        return;
    }
    if (event.GetKeyCode() == WXK_ESCAPE)
        EndEdit(true);
    else if (event.GetKeyCode() == WXK_RETURN)
        EndEdit(false);
    else
        event.Skip();
}

// By key up the text holds the typed character; the extra "M" leaves room for one more.
void orvEditTextCtrl::OnKeyUp(wxKeyEvent& event)
{
    if (!finished_ && owner_) {
        const wxPoint place = GetPosition();
        const wxSize size = GetSize();
        const int extent = GetTextExtent(GetValue() + "M").GetWidth();
        const int width = TreeListArithmetic::EditorWidthAfterKey(owner_->GetSize().GetWidth(),
                                                                  place.x, extent, size.GetWidth());
        SetSize(place.x, place.y, width, size.GetHeight());
    }
    event.Skip();
}

void orvEditTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    if (!finished_)
        EndEdit(false);
    // Skipped even after the edit has ended, so the base control still handles its loss of focus.
    event.Skip();
}
