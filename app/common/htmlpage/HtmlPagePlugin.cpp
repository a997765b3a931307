// The only code that uses the toolkit's plain HTML view; built as a plugin library so
// that view's library loads with the first page it shows rather than with the program.
#include "common/HtmlPages.h"

#include <wx/html/htmlwin.h>

namespace {

class ToolkitHtmlPages final : public WebPageEngine
{
public:
    bool Available() const override { return true; }

    // Every link goes to the rules' new-window handler; the view never follows one.
    wxWindow* Create(wxWindow* parent, const wxString& url, const WebPageRules& rules) override
    {
        auto* view = new wxHtmlWindow(parent, wxID_ANY);
        view->Bind(wxEVT_HTML_LINK_CLICKED, [newWindow = rules.newWindow](wxHtmlLinkEvent& event) {
            if (newWindow)
                newWindow(event.GetLinkInfo().GetHref());
        });
        if (!url.empty())
            view->LoadPage(url);
        return view;
    }

    void SetPage(wxWindow* view, const wxString& html, const wxString&) override
    {
        static_cast<wxHtmlWindow*>(view)->SetPage(html);
    }

    void LoadURL(wxWindow* view, const wxString& url) override
    {
        static_cast<wxHtmlWindow*>(view)->LoadPage(url);
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) WebPageEngine* zd_html_page_engine()
{
    static ToolkitHtmlPages engine;
    return &engine;
}
