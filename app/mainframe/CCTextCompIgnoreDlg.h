// Asks for up to four column ranges of a text session: the columns to compare
// (kind 1) or to ignore (kind 2). Each row has a first and a last column; the ranges
// are read back after the dialog closed with OK.
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/dialog.h>

class wxTextCtrl;

class CCTextCompIgnoreDlg : public wxDialog
{
public:
    // The first fields' ids; row i's pair is kFirstFieldId + 2 i and the next id.
    static constexpr int kFirstFieldId = 16010;

    CCTextCompIgnoreDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style);
    // The kind's wording and the session's current ranges of that kind.
    void SetKind(int kind, const stSessionSettings& session);
    // The typed ranges.
    void GetRanges(stColumnRange (&ranges)[kColumnRanges]) const;

private:
    wxStaticText* m_heading = nullptr;
    wxTextCtrl* m_fields[kColumnRanges][2] = {};
};
