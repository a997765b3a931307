// The scrollable difference map strip beside the text panes: the rows of a pane pair
// three pixels each, in the pair's colours, with a red rectangle round the rows the
// panes show. It follows the panes (a companion of their group), scrolls on its own
// with its bar, and a click brings the clicked row to the middle of the panes. Below
// the pair's last row it shows the theme's pane background, as the panes do.
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvControl.h"

class CTextPaneGroup;

class CMapStrip : public orvThemes::orvControl
{
public:
    // Window ids of the strips of pair 1-2 and 2-3.
    static constexpr int kFirstId = 11028;
    static constexpr int kWidth = 28;

    CMapStrip(wxWindow* parent, CTextPaneGroup& group, int pair);
    ~CMapStrip() override;

    int Pair() const { return m_pair; }
    int TopRow() const { return m_top; }
    void PaintStrip(wxDC& dc, const wxSize& size);

private:
    // The strip's top row for its height, following the panes' page.
    void FollowPanes(int height);
    void OnPaint(wxPaintEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    CTextPaneGroup& m_group;
    int m_pair;
    int m_top = 0;
    int m_pageTop = -1; // the panes' top row the strip last followed
    struct ScrollBar
    {
        int position = -1;
        int thumb = 0;
        int range = 0;
        bool operator==(const ScrollBar& other) const
        {
            return position == other.position && thumb == other.thumb && range == other.range;
        }
    };
    ScrollBar m_bar; // what the bar was last set to
};
