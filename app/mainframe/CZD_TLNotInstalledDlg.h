// The information page of one of the maker's other products, shown when the product is
// not installed: the page file in the program's HTML dialog, whose links open in the
// browser while the page stays, above a Close button (which Escape presses too). The
// main window's own pages have a fixed size; the page of a hand-over of paths is as
// large as its page view and can be resized.
#pragma once

#include "common/orvHtmlMessageDialog.h"

class CZD_TLNotInstalledDlg : public orvHtmlMessageDialog
{
public:
    // kind as CZDx_OrvIntegration's page kinds; the page is read from the program's
    // shared folder, or from languageFolder when it is given.
    CZD_TLNotInstalledDlg(int kind, wxWindow* parent, const wxString& languageFolder,
                          bool handOver = false);
    int Kind() const { return m_kind; }
    const wxString& PageFile() const { return m_page; }

    // Shows the page of kind modally over the program's top window.
    static void ShowModalPage(int kind, bool handOver);

private:
    void LayOut(bool handOver);

    int m_kind;
    wxString m_page;
};
