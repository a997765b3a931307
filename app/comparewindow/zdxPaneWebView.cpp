/*
 * Reads a file whole, turns its bytes into a restricted page text and hands that to a web view, if
 * the engine made one. Without a view the panel stays empty, but ShowFile still builds the page
 * text.
 */
#include "comparewindow/zdxPaneWebView.h"

#include "common/WebPages.h"
#include "comparewindow/model/SafeWebPage.h"

#include <wx/ffile.h>
#include <wx/sizer.h>

// Panes count from 1: pane 1 gets id 1415, pane 3 gets 1417.
zdxPaneWebView::zdxPaneWebView(wxWindow* parent, int pane) : wxPanel(parent, kFirstId + pane - 1)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (WebPageEngine* engine = WebPages::Engine()) {
        WebPageRules rules;
        rules.mayNavigate = &MayNavigate;
        rules.contextMenu = false;
        m_view = engine->Create(this, kSafePageBase, rules);
    }
    if (m_view)
        sizer->Add(m_view, 1, wxEXPAND);
    SetSizer(sizer);
}

// The page is replaced only after a complete read, so a failure keeps the former one.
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
    m_page = SafePageText(PageOfFile(path, PageTextOfBytes(bytes)));
    if (m_view)
        WebPages::Engine()->SetPage(m_view, m_page, kSafePageBase);
    return true;
}
