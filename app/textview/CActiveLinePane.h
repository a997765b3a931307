// One row under the text panes that shows an active line whole: the upper pane the
// active line of the active pair's outer pane (pane 1, or pane 3 while pair 2-3 is
// active), the lower pane that of the middle pane, each with its number and its
// differing characters. It repaints with the panes of its group (a companion).
// The compare window creates both (ids 11026 and 11027) and shows them with the
// "Show Active Line Window" setting. A double click opens the line it shows in the
// in-place line editor.
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvControl.h"

class CTextPaneGroup;

class CActiveLinePane : public orvThemes::orvControl
{
public:
    static constexpr int kUpperId = 11026;
    static constexpr int kLowerId = 11027;

    CActiveLinePane(wxWindow* parent, CTextPaneGroup& group, bool upper);
    ~CActiveLinePane() override;

    bool IsUpper() const { return m_upper; }
    // The row takes font, and its height follows it.
    void SetFontNew(const wxFont& font);
    void PaintRow(wxDC& dc, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnDoubleClick(wxMouseEvent& event);

    CTextPaneGroup& m_group;
    bool m_upper;
};
