// The link pane between two text panes: its background, the marker of the active
// pane pair and, in relational lines mode, the lines joining each difference block
// of its pair; a click makes the pair's outer pane active. It lines up the merge
// buttons the compare window puts in it (CZDButtonEx children) whenever it is resized.
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvControl.h"

class CTextPaneGroup;

class CRelPane : public orvThemes::orvControl
{
public:
    // Window ids of the panes between panes 1 and 2 and between panes 2 and 3.
    static constexpr int kFirstId = 12023;
    static constexpr int kWidth = 16;

    CRelPane(wxWindow* parent, CTextPaneGroup& group, int pair);
    ~CRelPane() override;

    int Pair() const { return m_pair; }
    // Shows or hides the marker of the active pair.
    void SetSwitchOn(bool on);
    void PaintPane(wxDC& dc, const wxSize& size);
    // Puts each merge button at its place (MergeButtonPlace).
    void PlaceMergeButtons();

private:
    // In relational lines mode, a line from each difference block on the pair's
    // visible rows in the left pane to the block in the right pane.
    void DrawRelationLines(wxDC& dc, const wxSize& size, const wxColour& colour);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    CTextPaneGroup& m_group;
    int m_pair;
    bool m_switchOn = false;
};
