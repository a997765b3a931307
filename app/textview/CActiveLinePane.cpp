/*
 * Paints one active line read from the comparison, and turns a double click into an editor over
 * that same row. PaintRow takes the group's row options, narrows them to the columns in view,
 * reads the line and draws it through CZDUniDraw. OnDoubleClick finds the same side again, works
 * out the list row behind it and asks that side's pane to open the editor here. The pane holds no
 * line text of its own, so each paint shows the current state of the group. The group must outlive
 * the pane, whose destructor still calls it.
 */
#include "textview/CActiveLinePane.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/AsciiGlyphPainter.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/CZDUniDraw.h"
#include "textview/CompareFont.h"
#include "textview/ZDScrollBar.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include <algorithm>

CActiveLinePane::CActiveLinePane(wxWindow* parent, CTextPaneGroup& group, bool upper)
    : orvControl(2, parent, upper ? kUpperId : kLowerId, wxDefaultPosition, wxDefaultSize,
                 wxBORDER_NONE),
      m_group(group), m_upper(upper)
{
    // The whole area is painted in OnPaint, so erasing is switched off here and by the empty erase
    // handler below, which avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFontNew(TextCompareFont());
    Bind(wxEVT_PAINT, &CActiveLinePane::OnPaint, this);
    Bind(wxEVT_LEFT_DCLICK, &CActiveLinePane::OnDoubleClick, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    m_group.AddCompanion(this);
}

CActiveLinePane::~CActiveLinePane()
{
    m_group.RemoveCompanion(this);
}

void CActiveLinePane::SetFontNew(const wxFont& font)
{
    SetFont(font);
    // A width of -1 sets no minimum. A character height of 16 gives a row at least 20 high, of
    // which PaintRow uses 18 for the line.
    SetMinSize(wxSize(-1, GetCharHeight() + 4));
    Refresh(false);
}

void CActiveLinePane::PaintRow(wxDC& dc, const wxSize& size)
{
    const orvThemes::Compare& colours =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    if (wxGraphicsContext* graphics = dc.GetGraphicsContext())
        graphics->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetFont(GetFont());
    // The background is filled before the checks below, so the row goes blank, not stale, without
    // a session or during a compare.
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(wxRect(size));
    CTextModes& modes = m_group.Modes();
    zdxTextModesHost* host = modes.GetTextModesHost();
    if (!host || !modes.HasSession() || host->IsCompareRunning())
        return;
    // A copy, so the changes below do not reach the group's other panes.
    textview::RowOptions options = m_group.Options();
    options.showMarkers = false;
    const int side = textview::ActiveLineSide(modes, m_upper);
    // The line scrolls with its own bar, which follows the panes' bars while
    // "Synchronized Bottom Scroll" is on; without it, with the pane it comes from.
    const ZDScrollBar* own = m_group.ScrollBar(4);
    if (const ZDScrollBar* bar = own ? own : m_group.ScrollBar(side))
        options.firstColumn = std::max(0, bar->GetThumbPosition());
    // Only the columns that fit are read: a long line costs what it shows.
    options.columns = std::max(1, size.x / std::max(1, dc.GetTextExtent("0").x) + 2);
    const textview::RowContent row =
        textview::ReadActiveLine(modes, &m_group.Bookmarks(), m_upper, options);
    // Needs the font set on dc above. Declared before the painter that borrows it, it is destroyed
    // after it, and its last glyphs are drawn while dc still exists. Null leaves the text to the
    // toolkit.
    const std::unique_ptr<AsciiGlyphPainter> glyphs = AsciiGlyphPainter::For(dc);
    CZDUniDraw painter(colours, glyphs.get());
    CZDUniDraw::Gutter gutter = painter.GutterOf(dc, modes, side, options);
    gutter.textLeft = gutter.numberWidth + 3;
    painter.drawitem_Bottom(dc, wxRect(0, 0, size.x, std::min(size.y, GetCharHeight() + 2)), row,
                            gutter);
}

void CActiveLinePane::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintRow(dc, GetClientSize());
}

// The line it shows opens in the line editor, in this window's own row right of the
// line numbers, while every line is shown.
void CActiveLinePane::OnDoubleClick(wxMouseEvent&)
{
    CTextModes& modes = m_group.Modes();
    zdxTextModesHost* host = modes.GetTextModesHost();
    if (!host || !modes.HasSession() || host->GetShowMode() != 0 || host->IsCompareRunning())
        return;
    const int side = textview::ActiveLineSide(modes, m_upper);
    CListCtrlText3Ex* pane = m_group.Pane(side);
    // The row is negative when that side has no active line to edit.
    const int row = side == 1   ? modes.m_nBottomRow1
                    : side == 2 ? modes.m_nBottomRow2
                                : modes.m_nBottomRow3;
    if (!pane || !modes.HasFile(side) || row < 0)
        return;
    const zdxTextLayoutView* view = host->GetLayoutView();
    // With wrapped lines one line can fill several list items, so the line's row is translated
    // into an item; otherwise the two are equal.
    const int item =
        host->Session().wrapLongLines && view ? view->GetWrappedItemByLine(row, side) : row;
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const orvThemes::Compare& colours =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    // Nothing is drawn here; the painter only measures the number column, hence no glyph painter.
    const int numbers =
        CZDUniDraw(colours, nullptr).GutterOf(dc, modes, side, m_group.Options()).numberWidth;
    // In a window 800 wide with numbers 40 wide, the editor is 759 wide and leaves the last pixel
    // column free.
    const wxRect rect(numbers, 0, GetClientSize().x - 1 - numbers, GetCharHeight() + 2);
    pane->OpenEditorIn(*this, rect, item);
}
