// The only code that uses the toolkit's web view; built as a plugin library so the web
// engine loads with the first page shown rather than with the program.
#include "common/WebPages.h"

#include <wx/webview.h>

namespace {

class ToolkitWebPages final : public WebPageEngine
{
public:
    bool Available() const override
    {
        return wxWebView::IsBackendAvailable(wxWebViewBackendDefault);
    }

    wxWindow* Create(wxWindow* parent, const wxString& url, const WebPageRules& rules) override
    {
        wxWebView* view = wxWebView::New(parent, wxID_ANY, url);
        if (!view)
            return nullptr;
        view->EnableContextMenu(rules.contextMenu);
        // The handlers hold their own copies: they may run while the caller is going.
        if (rules.mayNavigate)
            view->Bind(wxEVT_WEBVIEW_NAVIGATING,
                       [mayNavigate = rules.mayNavigate](wxWebViewEvent& event) {
                           if (!mayNavigate(event.GetURL()))
                               event.Veto();
                       });
        view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [newWindow = rules.newWindow](wxWebViewEvent& event) {
            if (newWindow)
                newWindow(event.GetURL());
            event.Veto();
        });
        return view;
    }

    void SetPage(wxWindow* view, const wxString& html, const wxString& baseUrl) override
    {
        static_cast<wxWebView*>(view)->SetPage(html, baseUrl);
    }

    void LoadURL(wxWindow* view, const wxString& url) override
    {
        static_cast<wxWebView*>(view)->LoadURL(url);
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) WebPageEngine* zd_web_page_engine()
{
    static ToolkitWebPages engine;
    return &engine;
}
