// The search's reports to the Find Duplicates window, handed to the window's thread.
#pragma once

#include "duplicates/wx/zdxFindDuplicatesDlg.h"

// Hands each report to the window's thread, tagged with its search; the window drops
// reports of a search that is no longer its current one.
class zdxFindDuplicatesDlg::Listener : public DuplicateScanListener
{
public:
    Listener(zdxFindDuplicatesDlg& window, unsigned search) : m_window(window), m_search(search) {}
    void OnSetRange(int range) override
    {
        m_window.CallAfter([w = &m_window, s = m_search, range] { w->OnSetRange(s, range); });
    }
    void OnIncreaseProgress() override
    {
        m_window.CallAfter([w = &m_window, s = m_search] { w->OnIncreaseProgress(s); });
    }
    void OnGroupsFound(std::vector<DuplicateGroup> groups) override
    {
        m_window.CallAfter([w = &m_window, s = m_search, g = std::move(groups)]() mutable {
            w->OnGroupsFound(s, std::move(g));
        });
    }
    void OnSearchFinished(DuplicateScanSummary summary) override
    {
        m_window.CallAfter([w = &m_window, s = m_search, m = std::move(summary)]() mutable {
            w->OnSearchFinished(s, std::move(m));
        });
    }

private:
    zdxFindDuplicatesDlg& m_window;
    unsigned m_search;
};
