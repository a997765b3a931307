#include "orvHtmlMessageDialog.h"

#include "common/HtmlPages.h"
#include "common/WebPages.h"

#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

std::function<bool(const wxString&)>& BrowserLauncher()
{
    static std::function<bool(const wxString&)> launcher = [](const wxString& url) {
        return wxLaunchDefaultBrowser(url);
    };
    return launcher;
}

bool& WebViewAllowed()
{
    static bool allowed = true;
    return allowed;
}

// The web view wants a URL; the callers give local pages by path.
wxString AsUrl(const wxString& location)
{
    if (location.Contains("://"))
        return location;
    return wxFileName::FileNameToURL(wxFileName(location));
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(orvHtmlMessageDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(orvHtmlMessageDialog, wxDialog)
    EVT_INIT_DIALOG(orvHtmlMessageDialog::OnInitDialog)
    EVT_WINDOW_CREATE(orvHtmlMessageDialog::OnCreate)
    EVT_SHOW(orvHtmlMessageDialog::OnShowWindow)
    EVT_SIZE(orvHtmlMessageDialog::OnSize)
wxEND_EVENT_TABLE()
    // clang-format on

    orvHtmlMessageDialog::orvHtmlMessageDialog(wxWindow* parent, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos,
                                               const wxSize& size, long style, const wxString& name)
{
    Init();
    Create(parent, id, caption, pos, size, style, name);
}

orvHtmlMessageDialog::~orvHtmlMessageDialog()
{
    // Destroyed with the dialog, as its child.
    m_webView = nullptr;
    m_htmlView = nullptr;
}

void orvHtmlMessageDialog::Init()
{
    m_webView = nullptr;
    m_htmlView = nullptr;
}

bool orvHtmlMessageDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                  const wxPoint& pos, const wxSize& size, long style,
                                  const wxString& name)
{
    const bool created = wxDialog::Create(parent, id, caption, pos, size, style, name);
    if (!created)
        return false;
    if (WebViewAllowed() && WebPages::Available())
        CreateWebView();
    if (!m_webView)
        CreateHtmlView();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return created;
}

void orvHtmlMessageDialog::CreateWebView()
{
    WebPageRules rules;
    rules.newWindow = &orvHtmlMessageDialog::OpenInBrowser;
    m_webView = WebPages::Engine()->Create(this, wxString(), rules);
}

void orvHtmlMessageDialog::CreateHtmlView()
{
    WebPageEngine* engine = HtmlPages::Engine();
    if (!engine) {
        new wxStaticText(this, wxID_ANY, _("The page cannot be shown: the HTML view is missing."));
        return;
    }
    WebPageRules rules;
    rules.newWindow = &orvHtmlMessageDialog::OpenInBrowser;
    m_htmlView = engine->Create(this, wxString(), rules);
}

wxHtmlWindow* orvHtmlMessageDialog::GetHtmlView() const
{
    // The plugin makes the view: a downcast that needs the class, not its library.
    return static_cast<wxHtmlWindow*>(m_htmlView);
}

wxWindow* orvHtmlMessageDialog::GetPageView() const
{
    if (m_webView)
        return m_webView;
    return m_htmlView;
}

void orvHtmlMessageDialog::SetPage(const wxString& location)
{
    if (m_webView)
        WebPages::Engine()->LoadURL(m_webView, AsUrl(location));
    else if (m_htmlView)
        HtmlPages::Engine()->LoadURL(m_htmlView, location);
}

bool orvHtmlMessageDialog::IsBrowserLink(const wxString& url)
{
    const wxString lower = url.Lower();
    return lower.StartsWith("http://") || lower.StartsWith("https://");
}

void orvHtmlMessageDialog::SetBrowserLauncher(std::function<bool(const wxString&)> launcher)
{
    BrowserLauncher() = std::move(launcher);
}

void orvHtmlMessageDialog::SetWebViewAllowed(bool allowed)
{
    WebViewAllowed() = allowed;
}

void orvHtmlMessageDialog::OpenInBrowser(const wxString& url)
{
    if (IsBrowserLink(url) && BrowserLauncher())
        BrowserLauncher()(url);
}

void orvHtmlMessageDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
}

void orvHtmlMessageDialog::OnCreate(wxWindowCreateEvent& event)
{
    event.Skip();
}

void orvHtmlMessageDialog::OnShowWindow(wxShowEvent& event)
{
    event.Skip();
}

void orvHtmlMessageDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
}
