/*
 * Formats the header and footer texts of a printed page from values passed in, keeping no state.
 */
#include "reports/PrintPageText.h"

wxString PrintDate(const wxDateTime& when)
{
    const wxDateTime::Tm tm = when.GetTm();
    // wxDateTime counts months from 0, hence the 1 added.
    return wxString::Format("%d/%d/%d", int(tm.mon) + 1, int(tm.mday), tm.year);
}

wxString PrintHeaderLine(int side, const wxString& name, const wxDateTime& when)
{
    // The name is appended outside Format, so a percent sign in it stays literal.
    return wxString::Format("[ %d ] ", side) + name + " " + PrintDate(when) + " " +
           when.FormatTime();
}

wxString PrintFooterText(int page)
{
    return wxString::Format("Page: %d", page);
}

int PrintHeaderLineCount(int compareMode)
{
    return compareMode == 4 || compareMode == 2 ? 3 : 2;
}
