// The in-place editor of a cell: Return or leaving it accepts, Escape cancels; it
// grows with its text up to the rows window's right edge. A finished editor hides at
// once and is destroyed on a later pass of the event loop.
#pragma once

#include <wx/textctrl.h>

class orvTreeListMainWindow;

class orvEditTextCtrl : public wxTextCtrl
{
public:
    // accept and result are the owner's, written when the edit ends.
    orvEditTextCtrl(wxWindow* parent, wxWindowID id, bool* accept, wxString* result,
                    orvTreeListMainWindow* owner, const wxString& value, const wxPoint& pos,
                    const wxSize& size, long style, const wxValidator& validator,
                    const wxString& name);
    // An editor destroyed while open cancels its edit.
    ~orvEditTextCtrl() override;

    // Ends the edit once: reports to the owner (which gets the focus back), then goes.
    void EndEdit(bool cancel);
    // Hides the editor and destroys it on a later pass of the event loop.
    bool Destroy() override;
    // The owner is going: the edit ends without reporting.
    void ForgetOwner() { owner_ = nullptr; }
    bool IsFinished() const { return finished_; }

private:
    void Report(bool cancel);
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    orvTreeListMainWindow* owner_;
    bool* accept_;
    wxString* result_;
    wxString startValue_;
    bool finished_ = false;

    wxDECLARE_EVENT_TABLE();
};
