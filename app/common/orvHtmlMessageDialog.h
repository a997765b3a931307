// A dialog whose whole client area shows one local HTML page (the information pages
// about the maker's other applications). Links to web addresses (http and https only)
// open in the system's browser and the page stays; every other link is ignored.
#pragma once

#include <wx/dialog.h>
#include <wx/html/htmlwin.h>

#include <functional>

class orvHtmlMessageDialog : public wxDialog
{
public:
    orvHtmlMessageDialog() { Init(); }
    orvHtmlMessageDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE,
                         const wxString& name = wxDialogNameStr);
    ~orvHtmlMessageDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxDialogNameStr);

    // A local HTML file's path (or a URL the view can read).
    void SetPage(const wxString& location);
    wxHtmlWindow* GetPageView() const { return m_webView; }

    // True for the links that go to the browser: http:// and https:// addresses.
    static bool IsBrowserLink(const wxString& url);
    // What opens a browser link; tests replace it. The default is the toolkit's.
    static void SetBrowserLauncher(std::function<bool(const wxString&)> launcher);

protected:
    void Init();
    void OnNewWindow(wxHtmlLinkEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCreate(wxWindowCreateEvent& event);
    void OnShowWindow(wxShowEvent& event);
    void OnSize(wxSizeEvent& event);

private:
    wxHtmlWindow* m_webView = nullptr;

    wxDECLARE_DYNAMIC_CLASS(orvHtmlMessageDialog);
    wxDECLARE_EVENT_TABLE();
};
