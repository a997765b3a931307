// The horizontal scroll bar under a text pane (or under the bottom line pane). It
// scrolls nothing by itself: every scroll event goes to the text controller, which
// moves the thumbs and repaints. The bar keeps the offset of its pane's current line
// left of the scroll position (columns, pixels, tab columns, extra UTF-8 bytes) for
// the painter and the caret.
// The compare window creates one per pane (ids 1410 to 1412) and one for the bottom
// line pane (1413), binds each with SetSessionAndFrame (sides 1 to 3 and 4), passes
// its zdxTextLayoutView bar calls on to them and hands this bar's part id
// (zdxTextLayoutView::kBar1 + side - 1) to the controller.
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvScrollBar.h"
#include "textcompare/PaneLayout.h"
#include "textview/model/HorizontalOffset.h"

class CTextPaneGroup;

class ZDScrollBar : public orvThemes::orvScrollBar
{
public:
    ZDScrollBar(wxWindow* parent, int id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSB_HORIZONTAL);
    ~ZDScrollBar() override;

    // side: 1 to 3 the pane, 4 the active pane (the bottom line pane's bar). The pane
    // of sides 1 to 3 shows its lines from the bar's position on once the group knows
    // the bar (CTextPaneGroup::SetScrollBar); the bar leaves the group as it goes.
    void SetSessionAndFrame(CTextPaneGroup* group, int side);
    // compute 0: moves the thumb to position (1 returned); compute 1: walks the line of
    // row (-1: the pane's current line) up to position and keeps its offsets, leaving
    // the thumb (0 returned). A position of 0 or less clears the offsets.
    int SetScrollPosNew(int position, int compute, int row);
    void GetOffset(int& columns, int& pixels, int useThumb, int* tabs, int* extra) const;
    // A new range and page; the thumb stays where it was as far as the range lets it.
    void SetRange(int range, int page);
    PaneLayout::ScrollBarState GetScrollInfo() const;
    void SetScrollInfo(const PaneLayout::ScrollBarState& state);

private:
    void OnScroll(wxScrollEvent& event);
    // The pane shows its rows from another column: the caret goes along.
    void ThumbMoved();
    void ComputeOffsets(int position, int row);
    bool WordWrap() const;

    CTextPaneGroup* m_group = nullptr;
    int m_side = 0;
    textview::HScrollOffsets m_offsets;
};
