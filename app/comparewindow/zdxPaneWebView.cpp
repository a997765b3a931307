#include "comparewindow/zdxPaneWebView.h"

#include "comparewindow/model/SafeWebPage.h"

#include <wx/ffile.h>
#include <wx/sizer.h>
#include <wx/webview.h>

zdxPaneWebView::zdxPaneWebView(wxWindow* parent, int pane) : wxPanel(parent, kFirstId + pane - 1)
{
    m_view = wxWebView::New(this, wxID_ANY, kSafePageBase);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (m_view) {
        m_view->EnableContextMenu(false);
        m_view->Bind(wxEVT_WEBVIEW_NAVIGATING, &zdxPaneWebView::OnNavigating, this);
        m_view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [](wxWebViewEvent& event) { event.Veto(); });
        sizer->Add(m_view, 1, wxEXPAND);
    }
    SetSizer(sizer);
}

bool zdxPaneWebView::ShowFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return false;
    char buffer[65536];
    while (!file.Eof()) {
        const size_t got = file.Read(buffer, sizeof buffer);
        if (file.Error())
            return false;
        bytes.append(buffer, got);
        if (got == 0)
            break;
    }
    m_page = SafePageText(PageTextOfBytes(bytes));
    if (m_view)
        m_view->SetPage(m_page, kSafePageBase);
    return true;
}

void zdxPaneWebView::OnNavigating(wxWebViewEvent& event)
{
    if (!MayNavigate(event.GetURL()))
        event.Veto();
}
