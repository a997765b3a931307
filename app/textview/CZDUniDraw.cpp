/*
 * Draws text rows in layers: background fills, gutter columns, labels, text and block borders,
 * each over the one before. A caller measures the gutter first and passes the same one to the
 * frame or bottom painter of each row. Text takes one of two paths: the glyph painter, which
 * collects it until a flush, or the DC, which draws each run at once. Rectangles are outlined with
 * the pen the caller left in the DC; the selection frame and the block borders swap that pen and
 * put it back, while brushes stay changed.
 */
#include "textview/CZDUniDraw.h"

#include "ORVThemes/Compare.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/AsciiGlyphPainter.h"

#include <wx/settings.h>

#include <algorithm>

using orvThemes::wxCol;
using textview::RowColour;

// The theme colours and the glyph painter are borrowed, so both must outlive this object. The two
// system colours are copied here, so a later change of the system scheme shows only in a newly
// built painter.
CZDUniDraw::CZDUniDraw(const orvThemes::Compare& colours, AsciiGlyphPainter* glyphs)
    : m_colours(colours), m_glyphs(glyphs),
      m_selection(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)),
      m_selectedText(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT))
{
}

wxColour CZDUniDraw::Colour(RowColour colour, bool foreground) const
{
    auto pick = [foreground](const orvThemes::ColorBgFg& pair) {
        return wxCol(foreground ? pair.foreground : pair.background);
    };
    switch (colour) {
    case RowColour::Match:
        return pick(m_colours.textMatchPair_);
    case RowColour::Difference:
        return pick(m_colours.textDifferencePair_);
    case RowColour::Navigation12:
        return pick(m_colours.textNavigation12Pair_);
    case RowColour::Navigation23:
        return pick(m_colours.textNavigation23Pair_);
    case RowColour::Merged:
        // This kind has a single colour, so the foreground flag makes no difference.
        return wxCol(m_colours.textMergedBlock_);
    case RowColour::None:
        break;
    }
    // None ends here and counts as a matching row.
    return pick(m_colours.textMatchPair_);
}

// Measures with the font selected in the DC, which must therefore be the one the rows are drawn
// with. If a four-digit number measures 28 pixels and the marker sample 12, the columns are 32 and
// 16 wide and the text starts at 32 + 16 + 5 = 53.
CZDUniDraw::Gutter CZDUniDraw::GutterOf(wxDC& dc, CTextModes& modes, int pane,
                                        const textview::RowOptions& options)
{
    Gutter gutter;
    const int slot = textview::SlotOfPane(modes, pane);
    // A pane without a slot gets no number column, even with line numbers switched on.
    if (modes.GetTextModesHost()->Session().showLineNumbers && slot >= 0 && modes.m_pTextWrapper) {
        const int lines = modes.m_pTextWrapper->GetRealCount(static_cast<unsigned char>(slot));
        const int digits = textview::LineNumberDigits(lines);
        gutter.numberWidth = dc.GetTextExtent(wxString(static_cast<size_t>(digits), '0')).x + 4;
    }
    if (options.showMarkers)
        gutter.markerWidth = dc.GetTextExtent("<!").x + 4;
    gutter.textLeft = gutter.numberWidth + gutter.markerWidth + 5;
    return gutter;
}

// A gradient does not count as covering, since it is drawn one pixel short of the row's height; a
// hatch can show the earlier fill in its gaps, and so can a colour that is not opaque.
bool CZDUniDraw::CoversRow(const textview::RowFill& fill) const
{
    return fill.toColour == RowColour::None && !fill.hatched &&
           Colour(fill.colour, false).Alpha() == wxALPHA_OPAQUE;
}

void CZDUniDraw::drawitem_SetLineBkColor(wxDC& dc, const wxRect& rect,
                                         const textview::RowStyle& style)
{
    // A solid fill covers the whole row: what comes before it is never seen.
    int first = 0;
    // Searches from the last fill down and stops at the first one that covers. Index 0 needs no
    // test because first already is 0. With the fills solid, hatched, solid, gradient, and opaque
    // colours, it rejects 3, accepts 2, and only the last two are drawn.
    for (int i = style.fillCount - 1; i > 0 && first == 0; --i)
        if (CoversRow(style.fills[i]))
            first = i;
    for (int i = first; i < style.fillCount; ++i) {
        const textview::RowFill& fill = style.fills[i];
        if (fill.toColour != RowColour::None) {
            dc.GradientFillLinear(wxRect(rect.x, rect.y, rect.width, rect.height - 1),
                                  Colour(fill.colour, false), Colour(fill.toColour, false), wxEAST);
            continue;
        }
        dc.SetBrush(wxBrush(Colour(fill.colour, false),
                            fill.hatched ? wxBRUSHSTYLE_VERTICAL_HATCH : wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(rect);
    }
}

void CZDUniDraw::drawitem_Selected(wxDC& dc, const wxRect& rect, const textview::RowStyle& style)
{
    const wxRect inner(rect.x, rect.y, rect.width - 1, rect.height);
    // Quiet means the row has no difference to show. Without a selected colour it gets the
    // active-line fill and no frame; with one, it is filled in that colour and framed like a
    // differing row.
    const bool quiet = style.text == RowColour::Match || style.fillCount == 0;
    if (quiet && style.selected == RowColour::None) {
        const wxColour active = wxCol(m_colours.textActiveLine_);
        dc.SetBrush(wxBrush(active));
        dc.DrawRectangle(inner);
        return;
    }
    if (style.selected != RowColour::None) {
        dc.SetBrush(wxBrush(Colour(style.selected, false)));
        dc.DrawRectangle(inner);
    } else {
        // The row's own fills take the full rect, one pixel wider than the frame drawn over them.
        drawitem_SetLineBkColor(dc, rect, style);
    }
    // The frame marks the selection; the fill stays the one that shows the difference.
    const wxPen pen = dc.GetPen();
    dc.SetPen(wxPen(wxCol(m_colours.textDifferenceIndicator_)));
    // Without a transparent brush the frame's rectangle would paint over the fill just drawn.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(inner);
    // The gutter rectangles that follow are outlined with the current pen, so they would be framed
    // too if this one stayed.
    dc.SetPen(pen);
}

void CZDUniDraw::DrawLabel(wxDC& dc, const wxString& text, const wxPoint& origin,
                           const wxColour& colour)
{
    const std::wstring wide = text.ToStdWstring();
    // One character outside ASCII sends the whole label to the DC.
    if (m_glyphs && AsciiGlyphPainter::IsAscii(wide, 0, wide.size())) {
        m_glyphs->Draw(wide, 0, wide.size(), origin.x, origin.y, colour);
        return;
    }
    dc.SetTextForeground(colour);
    dc.DrawText(text, origin);
}

void CZDUniDraw::drawitem_bookmarks(wxDC& dc, const wxPoint& origin, const wxString& number,
                                    bool bookmarked, const wxColour& colour)
{
    if (bookmarked) {
        // The red number covers its light copy: each is drawn before what follows.
        if (m_glyphs)
            m_glyphs->Flush();
        // The light copy lies one pixel right and down: for a number at (2, 40) it goes to (3,
        // 41).
        DrawLabel(dc, number, origin + wxPoint(1, 1), wxColour(255, 255, 188));
        if (m_glyphs)
            m_glyphs->Flush();
        DrawLabel(dc, number, origin, wxColour(255, 0, 0));
        if (m_glyphs)
            m_glyphs->Flush();
        return;
    }
    DrawLabel(dc, number, origin, colour);
}

void CZDUniDraw::DrawByRuns(wxDC& dc, wxPoint& at, const textview::RowContent& row,
                            const wxColour& text, const wxColour& common)
{
    for (const textview::TextRun& run : row.runs) {
        const wxString piece(row.line.text.substr(static_cast<size_t>(run.begin),
                                                  static_cast<size_t>(run.end - run.begin)));
        // Each piece is measured on its own and moves at.x by its width, so runs of 20 and 35
        // pixels starting at 100 end at 155. The end of a run is exclusive: 3 to 7 is four
        // characters.
        const int width = dc.GetTextExtent(piece).x;
        if (run.selected)
            DrawSelection(dc, at.x, at.y, width);
        dc.SetTextForeground(RunColour(run, row, text, common));
        dc.DrawText(piece, at);
        at.x += width;
    }
}

void CZDUniDraw::DrawSelection(wxDC& dc, int x, int top, int width)
{
    dc.SetBrush(wxBrush(m_selection));
    // The height is that of the font, not of the row.
    dc.DrawRectangle(x, top, width, dc.GetCharHeight());
}

wxColour CZDUniDraw::RunColour(const textview::TextRun& run, const textview::RowContent& row,
                               const wxColour& text, const wxColour& common) const
{
    if (run.selected)
        return m_selectedText;
    // Only a common run in a highlighted row takes the common colour; in other rows all unselected
    // runs share the row's text colour.
    return run.differs || !row.highlighted ? text : common;
}

wxColour CZDUniDraw::Common(textview::CommonColour colour) const
{
    switch (colour) {
    case textview::CommonColour::Pair23:
        return wxCol(m_colours.textCommon23_);
    case textview::CommonColour::AllThree:
        return wxCol(m_colours.textCommon123_);
    case textview::CommonColour::Pair12:
        break;
    }
    return wxCol(m_colours.textCommon12_);
}

// Places the runs by column when the glyph painter can draw them, otherwise by measured width. The
// point at moves only on the measured path.
bool CZDUniDraw::CharHighlighting(wxDC& dc, wxPoint& at, const textview::RowContent& row,
                                  const wxColour& text)
{
    if (row.runs.empty())
        return false;
    const wxColour common = Common(row.common);
    const size_t from = static_cast<size_t>(row.runs.front().begin);
    if (DrawsByGlyphs(row)) {
        const double advance = m_glyphs->Advance();
        for (const textview::TextRun& run : row.runs) {
            // Runs must come in ascending order, because the offset from the first run is unsigned
            // and would wrap for an earlier one. With at.x 50, an advance of 7.5 and a first run
            // at 10, a run from 13 to 18 starts at 72.5; its selection is rounded to left 73 and
            // width 38, while the text keeps the fraction.
            const double x = at.x + (run.begin - from) * advance;
            if (run.selected)
                DrawSelection(dc, static_cast<int>(x + 0.5), at.y,
                              static_cast<int>((run.end - run.begin) * advance + 0.5));
            m_glyphs->Draw(row.line.text, static_cast<size_t>(run.begin),
                           static_cast<size_t>(run.end), x, at.y,
                           RunColour(run, row, text, common));
        }
    } else {
        DrawByRuns(dc, at, row, text, common);
    }
    // Drawing by runs leaves the colour of the last run in the DC; this puts the row's colour
    // back.
    dc.SetTextForeground(text);
    return true;
}

bool CZDUniDraw::DrawsByGlyphs(const textview::RowContent& row) const
{
    // The test spans from the first run's start to the last run's end, so characters outside the
    // runs do not matter, but one non-ASCII character inside moves the whole row to the DC.
    return m_glyphs && !row.runs.empty() &&
           AsciiGlyphPainter::IsAscii(row.line.text, static_cast<size_t>(row.runs.front().begin),
                                      static_cast<size_t>(row.runs.back().end));
}

void CZDUniDraw::drawitem_Frame(wxDC& dc, const wxRect& rect, const textview::RowContent& row,
                                const Gutter& gutter)
{
    // An unpainted row leaves its area untouched here, whereas drawitem_Bottom still fills it.
    if (!row.painted)
        return;
    wxColour text = row.style.text == RowColour::None ? Colour(RowColour::Match, true)
                                                      : Colour(row.style.text, true);
    if (row.selected) {
        drawitem_Selected(dc, rect, row.style);
        const bool differs = row.style.text == RowColour::Difference ||
                             row.style.text == RowColour::Navigation12 ||
                             row.style.text == RowColour::Navigation23;
        // A selected row has just two text colours: both navigation kinds read as a difference,
        // and the rest as a match.
        text = Colour(differs ? RowColour::Difference : RowColour::Match, true);
    } else {
        drawitem_SetLineBkColor(dc, rect, row.style);
    }
    const wxColour numbers = wxCol(m_colours.textLineNumber_);
    dc.SetBrush(wxBrush(numbers));
    if (gutter.numberWidth > 0)
        dc.DrawRectangle(rect.x, rect.y, gutter.numberWidth + 1, rect.height);
    if (gutter.markerWidth > 0) {
        dc.SetBrush(wxBrush(row.selected ? wxCol(m_colours.textDifferenceIndicator_) : numbers));
        // The number rectangle is one pixel wider than its column, and this one starts on that
        // extra pixel: with a number width of 32 both cover offset 32, and the marker colour wins.
        dc.DrawRectangle(rect.x + gutter.numberWidth, rect.y, gutter.markerWidth + 1, rect.height);
    }
    const wxColour label = Colour(RowColour::Match, true);
    if (gutter.numberWidth > 0)
        drawitem_bookmarks(dc, wxPoint(rect.x + 2, rect.y), row.number, row.bookmarked, label);
    if (gutter.markerWidth > 0 && !row.marker.empty())
        DrawLabel(dc, row.marker, wxPoint(rect.x + gutter.numberWidth + 3, rect.y), label);
    DrawClippedText(dc, rect, row, text, gutter.textLeft);
    // The borders come after the fills and gutter, which would otherwise paint over them.
    DrawBlockBorders(dc, rect, row.borders);
}

void CZDUniDraw::DrawBlockBorders(wxDC& dc, const wxRect& rect, const textview::RowBorders& borders)
{
    if (!borders.top && !borders.bottom)
        return;
    const wxPen kept = dc.GetPen();
    dc.SetPen(wxPen(wxCol(m_colours.textRelationalLines_), 1, wxPENSTYLE_SOLID));
    if (borders.top)
        dc.DrawLine(rect.x, rect.y, rect.x + rect.width, rect.y);
    // DrawLine leaves out its end point, so x + width still stays inside the row. GetBottom is the
    // last pixel line of the row: a top of 40 and a height of 16 give 55.
    if (borders.bottom)
        dc.DrawLine(rect.x, rect.GetBottom(), rect.x + rect.width, rect.GetBottom());
    dc.SetPen(kept);
}

void CZDUniDraw::DrawClippedText(wxDC& dc, const wxRect& rect, const textview::RowContent& row,
                                 const wxColour& text, int left)
{
    wxPoint at(rect.x + left, rect.y);
    // The glyph painter places unselected text by column from the left edge on and
    // draws it after every row's background, unclipped: a clip would change nothing.
    const bool selection = std::any_of(row.runs.begin(), row.runs.end(),
                                       [](const textview::TextRun& run) { return run.selected; });
    if (DrawsByGlyphs(row) && !selection) {
        CharHighlighting(dc, at, row, text);
        return;
    }
    // Selection backgrounds and measured text go straight to the DC and need the clip. For a rect
    // from 0 with width 200 and text at 53, it is 199 - 53 + 1 = 147 wide; a gutter wider than the
    // row gives 0 instead of a negative width.
    dc.SetClippingRegion(
        wxRect(at.x, rect.y, std::max(0, rect.GetRight() - at.x + 1), rect.height));
    CharHighlighting(dc, at, row, text);
    // This removes all clipping from the DC, so a clip set by the caller does not survive the row.
    dc.DestroyClippingRegion();
}

void CZDUniDraw::drawitem_Bottom(wxDC& dc, const wxRect& rect, const textview::RowContent& row,
                                 const Gutter& gutter)
{
    const wxColour numbers = wxCol(m_colours.textLineNumber_);
    dc.SetBrush(wxBrush(numbers));
    dc.DrawRectangle(rect);
    if (!row.painted)
        return;
    const wxColour label = Colour(RowColour::Match, true);
    if (gutter.numberWidth > 0)
        drawitem_bookmarks(dc, wxPoint(rect.x + 2, rect.y), row.number, row.bookmarked, label);
    // In a highlighted row the differing runs take this colour and the common runs the common one;
    // otherwise the whole text looks like the number.
    const wxColour text = row.highlighted ? Colour(RowColour::Difference, true) : label;
    DrawClippedText(dc, rect, row, text, gutter.textLeft);
}
