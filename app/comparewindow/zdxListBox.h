// A page of the output window: a themed one-column list without a header whose rows
// are the lines written to it, each written text after a separator row, or in place
// of the rows before ("Append Summary To Output Window"); new rows are scrolled into
// view ("ActiveOut"). The main frame makes it. User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvListCtrl.h"

class OUTWINSTRUCT;

class zdxListBox : public orvThemes::orvListCtrl
{
public:
    zdxListBox(wxWindow* parent, int id);

    // Adds text as rows; a record whose kind has kOutputKeepRecord stays with each row
    // (it remains the sender's). The index of the list's last row, 0 when it is empty.
    long Write(const wxString& text, OUTWINSTRUCT* record, bool noSeparator);
    void DeleteRows();

private:
    void OnSize(wxSizeEvent& event);
    // The column spans the list, or the widest row when that is wider: a long row is
    // scrolled to, never cut.
    void FitColumn(int listWidth);

    int m_widestRow = 0;
};
