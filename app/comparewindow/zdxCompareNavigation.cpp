#include "comparewindow/zdxCompareNavigation.h"

#include "comparewindow/model/SettingFlag.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "textview/CListCtrlText3Ex.h"

bool zdxCompareNavigation::ShowActiveLineWindow() const
{
    return SettingFlag("Show Active Line Window", false);
}

// The session keeps whether its map is scaled rather than scrolled.
bool zdxCompareNavigation::ScrollableMap() const
{
    return !m_frame.Session().scaledScroll;
}

bool zdxCompareNavigation::VerticalScrollSynch() const
{
    return SettingFlag("VerticalScrollSynch", true);
}

bool zdxCompareNavigation::DisableCharacterHighlighting() const
{
    return m_frame.IsCharacterHighlightingDisabled();
}

void zdxCompareNavigation::EnableGotoNext(bool enable)
{
    m_frame.EnableNextPrev(enable, m_frame.PreviousEnabled());
}

void zdxCompareNavigation::EnableGotoPrev(bool enable)
{
    m_frame.EnableNextPrev(m_frame.NextEnabled(), enable);
}

// The panes have no horizontal scrolling: the row is what must come into view.
void zdxCompareNavigation::EnsureVisibleCursor(int pane, int row, int)
{
    if (CListCtrlText3Ex* view = m_frame.PaneView(pane))
        view->EnsureVisible(row);
}
