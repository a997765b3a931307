// The web view a text pane shows instead of its line list: the pane's file as a page,
// given to the view as text with scripts and other sources forbidden (SafeWebPage.h),
// kept on that page (navigations and new windows are refused).
// User-interface thread only.
#pragma once

#include <wx/panel.h>

class zdxPaneWebView : public wxPanel
{
public:
    // Window ids of the web views of panes 1 to 3.
    static constexpr int kFirstId = 1415;

    zdxPaneWebView(wxWindow* parent, int pane);

    // Shows the file at path; false when it cannot be read.
    bool ShowFile(const wxString& path);
    // The page text last given to the view.
    const wxString& PageText() const { return m_page; }
    // The toolkit's web view; nullptr when the plugin or its back end is missing.
    wxWindow* View() const { return m_view; }

private:
    wxWindow* m_view = nullptr;
    wxString m_page;
};
