// The link pane between two text panes: its background and the marker of the active
// pane pair; a click makes the pair's outer pane active. It lines up the merge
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
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    CTextPaneGroup& m_group;
    int m_pair;
    bool m_switchOn = false;
};
