// Fills the column-range dialog of the View menu as a person types into it.
#pragma once

#include "mainframe/CCTextCompIgnoreDlg.h"

#include <wx/app.h>
#include <wx/textctrl.h>

#include <string>
#include <utility>
#include <vector>

// A typed range: from and to, each may be left empty.
using ColumnRangeText = std::pair<std::string, std::string>;

// Types the ranges into the next column-range dialog and clicks OK, once it is up.
inline void TypeColumnRanges(const std::vector<ColumnRangeText>& ranges)
{
    wxTheApp->CallAfter([ranges] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto dialog = dynamic_cast<CCTextCompIgnoreDlg*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            for (size_t row = 0; row < ranges.size(); ++row) {
                const int id = CCTextCompIgnoreDlg::kFirstFieldId + 2 * static_cast<int>(row);
                static_cast<wxTextCtrl*>(dialog->FindWindow(id))->SetValue(ranges[row].first);
                static_cast<wxTextCtrl*>(dialog->FindWindow(id + 1))->SetValue(ranges[row].second);
            }
            wxWindow* ok = dialog->FindWindow(wxID_OK);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(ok);
            ok->ProcessWindowEvent(click);
            return;
        }
        TypeColumnRanges(ranges);
    });
}
