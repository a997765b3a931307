// How the line editor draws its text, selection and caret.
#include "textview/CZDXEditCtrlEx.h"

#include "textview/detail/LineEditStrings.h"
#include "textview/model/LineEditGeometry.h"
#include "textview/zdxLineEditorSession.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>
#include <vector>

namespace {

// Also the colour of the caret during a drag, wherever it stands.
const wxColour kCaretAtStart(255, 128, 64);

// Draws a filled bar without an outline, which relies on the transparent pen PaintTo has set.
void Bar(wxDC& dc, int x, int top, int height, int width, const wxColour& colour)
{
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(x, top, width, height);
}

} // namespace

void CZDXEditCtrlEx::OnPaint(wxPaintEvent&)
{
    // Created even when PaintTo has nothing to draw, as a paint event must be answered with a
    // paint DC. The buffered kind needs the window's background style set to wxBG_STYLE_PAINT.
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void CZDXEditCtrlEx::PaintTo(wxDC& dc)
{
    if (!m_session)
        return;
    const wxSize size = GetClientSize();
    const bool enabled = IsEnabled();
    const wxColour back =
        enabled ? m_backColour : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour fore =
        enabled ? m_textColour : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(back));
    dc.DrawRectangle(wxPoint(0, 0), size);
    dc.SetFont(GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // For kind 2 a client area of 100 by 20 gives text from x 4 to 98 and from y 2 down to the
    // bottom.
    const wxRect area = m_kind == 2 ? wxRect(4, 2, size.x - 6, size.y - 2) : wxRect(size);
    const std::u32string& text = m_edit.Text();
    const int first = std::min(m_firstVisible, m_edit.Length());
    // Characters beyond one per pixel of width could not be seen, which bounds the work for a long
    // text.
    const int count = std::min(m_edit.Length() - first, size.x);
    const bool marks = m_session->ShowsWhitespaceMarks();
    const std::u32string shown = textview::VisibleText(text.substr(first, count), marks);
    // Each character is drawn where the mouse mapping measures it.
    std::vector<int> edges(count + 1, area.x);
    // edges holds one entry more than there are characters: widths 7 and 8 from x 4 give 4, 11,
    // 19. The drawing below indexes shown and edges alike, so VisibleText must keep one character
    // for each it gets.
    for (int i = 0; i < count; ++i)
        edges[i + 1] = edges[i] + CharWidth(text[first + i]);
    const auto draw = [&](int from, int to, const wxColour& colour) {
        if (from >= to)
            return;
        dc.SetTextForeground(colour);
        dc.DrawText(ToWxString(shown.substr(from, to - from)), edges[from], area.y);
    };

    const textview::LineEditSelection& sel = m_edit.Selection();
    // Without a caret, or without focus unless the kind is 1, the text is drawn plain.
    if (sel.caret < 0 || !(m_focused || m_kind == 1)) {
        draw(0, count, fore);
        return;
    }
    // Cuts the selection to the visible part: with first 10 and 20 characters shown, a selection
    // from 5 to 14 becomes 0 to 4. A selection wholly out of view becomes empty.
    const int start = std::clamp(sel.start - first, 0, count);
    const int end = std::clamp(sel.end - first, start, count);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    draw(0, start, fore);
    if (start < end) {
        dc.SetBrush(wxBrush(highlight));
        dc.DrawRectangle(edges[start], area.y, edges[end] - edges[start], area.height);
        draw(start, end, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    }
    draw(end, count, fore);

    const int caret = sel.caret - first;
    // A caret scrolled out to the left is not drawn.
    if (!(m_caretOn || m_dragging) || caret < 0 || caret > count)
        return;
    // The drag caret comes first, whatever the selection. At the selection's end the bar moves one
    // pixel left to stay inside the highlight.
    if (m_dragging)
        Bar(dc, edges[caret] - 1, area.y, area.height, 2, kCaretAtStart);
    else if (start == end)
        Bar(dc, edges[caret], area.y, area.height, 1, fore);
    else if (sel.caret == sel.start)
        Bar(dc, edges[start], area.y, area.height, 1, kCaretAtStart);
    else if (sel.caret == sel.end)
        Bar(dc, edges[end] - 1, area.y, area.height, 1, *wxBLACK);
    else
        Bar(dc, edges[start], area.y, area.height, 1, fore);
}
