#include "orvHtmlMessageDialog.h"

#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

std::function<bool(const wxString&)>& BrowserLauncher()
{
    static std::function<bool(const wxString&)> launcher = [](const wxString& url) {
        return wxLaunchDefaultBrowser(url);
    };
    return launcher;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(orvHtmlMessageDialog, wxDialog);

wxBEGIN_EVENT_TABLE(orvHtmlMessageDialog,
                    wxDialog) EVT_INIT_DIALOG(orvHtmlMessageDialog::OnInitDialog)
    EVT_WINDOW_CREATE(orvHtmlMessageDialog::OnCreate) EVT_SHOW(orvHtmlMessageDialog::OnShowWindow)
        EVT_SIZE(orvHtmlMessageDialog::OnSize) wxEND_EVENT_TABLE()

            orvHtmlMessageDialog::orvHtmlMessageDialog(wxWindow* parent, wxWindowID id,
                                                       const wxString& caption, const wxPoint& pos,
                                                       const wxSize& size, long style,
                                                       const wxString& name)
{
    Init();
    Create(parent, id, caption, pos, size, style, name);
}

orvHtmlMessageDialog::~orvHtmlMessageDialog()
{
    m_webView = nullptr; // destroyed with the dialog, as its child
}

void orvHtmlMessageDialog::Init()
{
    m_webView = nullptr;
}

bool orvHtmlMessageDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                  const wxPoint& pos, const wxSize& size, long style,
                                  const wxString& name)
{
    const bool created = wxDialog::Create(parent, id, caption, pos, size, style, name);
    if (!created)
        return false;
    m_webView = new wxHtmlWindow(this, wxID_ANY);
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    m_webView->Bind(wxEVT_HTML_LINK_CLICKED, &orvHtmlMessageDialog::OnNewWindow, this,
                    m_webView->GetId());
    return created;
}

void orvHtmlMessageDialog::SetPage(const wxString& location)
{
    if (m_webView)
        m_webView->LoadPage(location);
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

// Not skipped: the view never follows a link itself.
void orvHtmlMessageDialog::OnNewWindow(wxHtmlLinkEvent& event)
{
    const wxString url = event.GetLinkInfo().GetHref();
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
