// The active compare window as the side panes read it.
#pragma once

#include "comparewindow/zdxFolderCompareWindow.h"
#include "mainframe/zdxSessionPage.h"
#include "sidepanes/model/SidePaneLinks.h"

// Answers the side panes' questions about the active compare window by asking one session page at
// each call. It keeps no state but the page pointer, so SetPage is enough to move the panes to
// another session.
class zdxSidePaneSessionOf : public zdxSidePaneSession
{
public:
    explicit zdxSidePaneSessionOf(zdxSessionPage* page) : m_page(page) {}
    void SetPage(zdxSessionPage* page) { m_page = page; }

    int CompareMode() const override { return m_page->GetCompareMode(); }
    // Binary views show every row whatever was chosen.
    int ShowMode() const override { return IsTextMode(CompareMode()) ? m_page->GetShowMode() : 0; }
    int HideFilter() const override { return m_page->FolderOptions().GetFilterDirHide(-1); }
    void SetHideFilter(int filter) override
    {
        m_page->FolderOptions().SetFilterDirHide(filter, -1);
    }
    bool ShowFiltersEnabled() const override
    {
        // Null when the page has no folder session; the filters then count as disabled.
        const zdxFolderCompareWindow* folders = m_page->FolderSession();
        return folders && folders->ShowFiltersAvailable();
    }
    bool Running() const override { return m_page->IsCompareRunning() || m_page->IsBusyCursor(); }

private:
    // Not owned. The queries use it unchecked, so a page must be set before the first one.
    zdxSessionPage* m_page;
};
