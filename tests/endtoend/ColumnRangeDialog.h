// Fills the column-range dialog of the Options menu as a person types into it.
#pragma once

#include "mainframe/CCTextCompIgnoreDlg.h"

#include <wx/app.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

// What the dialog showed when it came up: its title and the field's text.
struct ColumnRangeDialogSeen
{
    wxString title;
    wxString text;
};

// Types each text in turn into the next column-range dialog and clicks OK, once it is
// up; a refused text leaves the dialog open for the next one. A dialog still open
// after the last text is cancelled.
inline void TypeColumnRanges(std::vector<std::string> texts, ColumnRangeDialogSeen* seen = nullptr)
{
    wxTheApp->CallAfter([texts, seen] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto dialog = dynamic_cast<CCTextCompIgnoreDlg*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            auto* field =
                static_cast<wxTextCtrl*>(dialog->FindWindow(CCTextCompIgnoreDlg::kRangesFieldId));
            if (seen)
                *seen = {dialog->GetTitle(), field->GetValue()};
            for (const std::string& text : texts) {
                field->SetValue(text);
                wxWindow* ok = dialog->FindWindow(wxID_OK);
                wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                click.SetEventObject(ok);
                ok->ProcessWindowEvent(click);
                if (!dialog->IsModal())
                    return;
            }
            dialog->EndModal(wxID_CANCEL);
            return;
        }
        TypeColumnRanges(texts, seen);
    });
}
