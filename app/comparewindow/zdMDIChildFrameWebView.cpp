// A text pane shown as a web page instead of its line list, and back.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/zdxPaneWebView.h"
#include "services/PromptService.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace {

// Lets a text pane show its file as a web page in place of the line list. m_browserFlags keeps one
// bit per pane: 1, 2 and 4 for panes 1, 2 and 3. ToggleTextBrowserView creates the page view on
// first use and keeps it; LeaveWebView only hides it, and RepaintWebView reloads it while it is
// showing.
unsigned char BrowserBit(int pane)
{
    return static_cast<unsigned char>(1u << (pane - 1));
}

} // namespace

zdxPaneWebView* zdMDIChildFrame::PaneWebView(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_webViews[pane - 1] : nullptr;
}

bool zdMDIChildFrame::IsBrowserView(int pane) const
{
    return pane >= 1 && pane <= 3 && (m_browserFlags & BrowserBit(pane)) != 0;
}

bool zdMDIChildFrame::ToggleTextBrowserView(int pane)
{
    // True is returned only when the page is now showing; leaving it and every refusal give false.
    const int mode = GetCompareMode();
    if (!IsTextMode(mode) || pane < 1 || pane > (mode == 4 ? 3 : 2) || !m_views[pane - 1])
        return false;
    if (IsBrowserView(pane)) {
        LeaveWebView(pane);
        return false;
    }
    if (!PaneSession(pane).hasFile)
        return false;
    // A reference to the slot, so a newly made view is kept in m_webViews.
    zdxPaneWebView*& web = m_webViews[pane - 1];
    if (!web) {
        web = new zdxPaneWebView(m_textPanel, pane);
        // In the pane's place, above its scroll bar.
        if (wxSizer* column = m_views[pane - 1]->GetContainingSizer()) {
            size_t at = 0;
            while (at < column->GetItemCount() &&
                   column->GetItem(at)->GetWindow() != m_views[pane - 1])
                ++at;
            column->Insert(at + 1, web, 1, wxEXPAND);
        }
    }
    if (!web->ShowFile(PaneSession(pane).path)) {
        ::ErrorMsg(_("The file cannot be read to show it as a web page."));
        return false;
    }
    // Set only after the file was read, so IsBrowserView stays false on failure.
    m_browserFlags |= BrowserBit(pane);
    m_views[pane - 1]->Hide();
    web->Show();
    m_textPanel->Layout();
    return true;
}

void zdMDIChildFrame::LeaveWebView(int pane)
{
    if (!IsBrowserView(pane))
        return;
    m_browserFlags &= static_cast<unsigned char>(~BrowserBit(pane));
    m_webViews[pane - 1]->Hide();
    if (m_views[pane - 1])
        m_views[pane - 1]->Show();
    m_textPanel->Layout();
}

void zdMDIChildFrame::RepaintWebView(int pane)
{
    if (IsBrowserView(pane))
        m_webViews[pane - 1]->ShowFile(PaneSession(pane).path);
}
