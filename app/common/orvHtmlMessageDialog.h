// A dialog whose whole client area shows one local HTML page (the information pages
// about the maker's other applications). It uses the toolkit's web view; where no web
// view back end is available it falls back to a plain HTML window (both views come from
// plugins loaded with the first dialog). Links that ask for a
// new window (and, in the fallback, every link) open in the system's browser when they
// are web addresses (http and https only); the page in the dialog stays. Every other
// such link is ignored.
#pragma once

#include <wx/dialog.h>

#include <functional>

class wxHtmlWindow;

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
    // The child that shows the page: the web view, or the fallback HTML window.
    wxWindow* GetPageView() const;
    // The web view, or nullptr when the fallback shows the page.
    wxWindow* GetWebView() const { return m_webView; }
    wxHtmlWindow* GetHtmlView() const;

    // True for the links that go to the browser: http:// and https:// addresses.
    static bool IsBrowserLink(const wxString& url);
    // What opens a browser link; tests replace it. The default is the toolkit's.
    static void SetBrowserLauncher(std::function<bool(const wxString&)> launcher);
    // Whether dialogs created from now on may use the web view (tests use the fallback).
    static void SetWebViewAllowed(bool allowed);

protected:
    void Init();
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCreate(wxWindowCreateEvent& event);
    void OnShowWindow(wxShowEvent& event);
    void OnSize(wxSizeEvent& event);

private:
    void CreateWebView();
    void CreateHtmlView();
    static void OpenInBrowser(const wxString& url);

    wxWindow* m_webView = nullptr;
    wxWindow* m_htmlView = nullptr;

    wxDECLARE_DYNAMIC_CLASS(orvHtmlMessageDialog);
    wxDECLARE_EVENT_TABLE();
};
