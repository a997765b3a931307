// The only code that uses the toolkit's plain HTML view; built as a plugin library so
// that view's library loads with the first page it shows rather than with the program.
#include "common/HtmlPages.h"

#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>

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

// The help dialog is named after the program; the toolkit's dialog keeps one title.
class ProgramHelp final : public wxHtmlHelpController
{
public:
    explicit ProgramHelp(wxWindow* parent)
        : wxHtmlHelpController(wxHF_DEFAULT_STYLE | wxHF_DIALOG | wxHF_MODAL, parent)
    {
    }

protected:
    wxHtmlHelpDialog* CreateHelpDialog(wxHtmlHelpData* data) override
    {
        wxHtmlHelpDialog* dialog = wxHtmlHelpController::CreateHelpDialog(data);
        dialog->SetTitle(_("Zandolin Help"));
        return dialog;
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) WebPageEngine* zd_html_page_engine()
{
    static ToolkitHtmlPages engine;
    return &engine;
}

extern "C" __attribute__((visibility("default"))) wxHelpControllerBase*
zd_html_help_controller(wxWindow* parent)
{
    // Modal, so that it takes input over the modal dialogs it is asked from.
    return new ProgramHelp(parent);
}
