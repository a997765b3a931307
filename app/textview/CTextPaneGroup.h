// The panes of one text comparison and what they share: the text controller they
// show, the compare window's bookmarks, the view options of their rows, and the
// synchronised scrolling that keeps every pane, map and link pane on the same rows.
// A compare window creates one group, then its panes, maps and link panes on it;
// each registers itself on construction and leaves on destruction.
// User-interface thread only.
#pragma once

#include "textview/model/CBookmarkList.h"
#include "textview/model/RowContent.h"

#include <functional>
#include <vector>

class CTextModes;
class wxWindow;
class CListCtrlText3Ex;
class ZDScrollBar;
class zdxPaneMenuOwner;
class zdxPaneSelection;
class zdxRowKeyOwner;
class zdxWrappedRows;

class CTextPaneGroup
{
public:
    explicit CTextPaneGroup(CTextModes& modes) : m_modes(modes) {}
    CTextPaneGroup(const CTextPaneGroup&) = delete;
    CTextPaneGroup& operator=(const CTextPaneGroup&) = delete;

    CTextModes& Modes() const { return m_modes; }
    CBookmarkList& Bookmarks() { return m_bookmarks; }
    textview::RowOptions& Options() { return m_options; }

    // File pane 1 to 3; null when there is none.
    CListCtrlText3Ex* Pane(int pane) const;
    void AddPane(CListCtrlText3Ex* pane);
    void RemovePane(CListCtrlText3Ex* pane);
    // The horizontal bar under pane 1 to 3, whose position is the first column the
    // pane shows; null when there is none (the pane shows its lines from column 0).
    // Side 4 is the bar of the active-line panes, whose position is the first column
    // they show.
    ZDScrollBar* ScrollBar(int side) const;
    void SetScrollBar(int side, ZDScrollBar* bar);
    // The bars' ranges after a pane's widest line or width changed: every bar covers
    // the widest line of all the panes, each with the columns its pane shows.
    void UpdateHorizontalRanges();
    // Who shows the panes' context menu; null when nobody does.
    zdxPaneMenuOwner* MenuOwner() const { return m_menuOwner; }
    void SetMenuOwner(zdxPaneMenuOwner* owner) { m_menuOwner = owner; }
    // The panes' rows while long lines are wrapped; null when nobody keeps them.
    const zdxWrappedRows* WrappedRows() const { return m_wrappedRows; }
    void SetWrappedRows(const zdxWrappedRows* rows) { m_wrappedRows = rows; }
    // The editing selection the rows show; null when nothing is selected for editing.
    const zdxPaneSelection* Selection() const { return m_selection; }
    void SetSelection(const zdxPaneSelection* selection) { m_selection = selection; }
    // Who moves the editing caret with a row a key moved; null when nobody does.
    zdxRowKeyOwner* RowKeyOwner() const { return m_rowKeyOwner; }
    void SetRowKeyOwner(zdxRowKeyOwner* owner) { m_rowKeyOwner = owner; }
    // Switches the comparison between the scaled and the scrollable difference maps
    // (a map's context menu); nothing when nobody set the switch.
    void SetMapKindSwitch(std::function<void()> toggle) { m_mapKindSwitch = std::move(toggle); }
    void SwitchMapKind()
    {
        if (m_mapKindSwitch)
            m_mapKindSwitch();
    }
    // Maps and link panes: repainted whenever the panes move.
    void AddCompanion(wxWindow* window);
    void RemoveCompanion(wxWindow* window);

    // A pane scrolled itself by step rows to top: with "Synchronized Vertical Scroll"
    // on the other panes follow without passing it on (in relational lines mode as far
    // as keeps the block in view level); the companions repaint.
    void PaneScrolled(CListCtrlText3Ex& source, int top, int step);
    // The panes of pair (1 or 2) show row near their middle (a click on a map); the
    // other pane of 3-way follows with "Synchronized Vertical Scroll" on.
    void ShowRow(int row, int pair);
    // The pane scrolled by hand or the row count changed: the companions repaint.
    void RefreshCompanions();

private:
    bool VerticalSync() const;
    void FollowRelationally(CListCtrlText3Ex& source, int top, int step);
    void FollowPair(CListCtrlText3Ex* partner, int pair, bool movedIsSecond, int movedTop, int rows,
                    int step, int fallback);

    CTextModes& m_modes;
    CBookmarkList m_bookmarks;
    textview::RowOptions m_options;
    std::vector<CListCtrlText3Ex*> m_panes;
    std::vector<wxWindow*> m_companions;
    ZDScrollBar* m_bars[4] = {};
    zdxPaneMenuOwner* m_menuOwner = nullptr;
    const zdxWrappedRows* m_wrappedRows = nullptr;
    const zdxPaneSelection* m_selection = nullptr;
    zdxRowKeyOwner* m_rowKeyOwner = nullptr;
    std::function<void()> m_mapKindSwitch;
    bool m_syncing = false; // a propagation is running: panes it moves do not propagate
};
