// The row painter of the text panes: draws one row as the row reader describes it
// (textview::RowContent): the background by difference kind, the line-number column
// with its bookmark mark, the marker column, and the text as runs of common and
// differing characters. It decides nothing itself and keeps nothing between rows.
#pragma once

#include "textview/model/RowContent.h"

class AsciiGlyphPainter;

#include <wx/dc.h>

namespace orvThemes {
class Compare;
}
class CTextModes;

class CZDUniDraw
{
public:
    // The columns left of the text, the same for every row of a paint.
    struct Gutter
    {
        int numberWidth = 0; // 0 without line numbers
        int markerWidth = 0; // 0 without markers
        int textLeft = 0;
    };

    // glyphs (may be null) draws ASCII text of the paint without the toolkit's layout.
    CZDUniDraw(const orvThemes::Compare& colours, AsciiGlyphPainter* glyphs);

    // The gutter of a pane: numbers as wide as its longest line number needs.
    Gutter GutterOf(wxDC& dc, CTextModes& modes, int pane, const textview::RowOptions& options);

    void drawitem_Frame(wxDC& dc, const wxRect& rect, const textview::RowContent& row,
                        const Gutter& gutter);
    // The row of an active-line pane: on the line-number colour, its number and its
    // text, the differing characters in the difference colour.
    void drawitem_Bottom(wxDC& dc, const wxRect& rect, const textview::RowContent& row,
                         const Gutter& gutter);
    // The background of a selected row: a row that differs keeps the fill of its kind
    // (the active pair's navigation colour on the current difference) inside a frame in
    // the difference-indicator colour; a matching row takes the active-line colour.
    void drawitem_Selected(wxDC& dc, const wxRect& rect, const textview::RowStyle& style);
    // The background of a row that is not selected.
    void drawitem_SetLineBkColor(wxDC& dc, const wxRect& rect, const textview::RowStyle& style);
    // The line number at origin, red over a light-yellow copy when it is bookmarked.
    void drawitem_bookmarks(wxDC& dc, const wxPoint& origin, const wxString& number,
                            bool bookmarked, const wxColour& colour);
    // The text as its runs, differing runs in the row's text colour, common runs in the
    // theme's common colour of the row and selected runs in the system's selection
    // colours; x advances. False when nothing was drawn (no run with characters), so
    // the caller knows the row shows no text.
    bool CharHighlighting(wxDC& dc, wxPoint& at, const textview::RowContent& row,
                          const wxColour& text);
    // The lines that outline a difference block in relational lines mode: above the row
    // a block starts on, below the row it ends on, across the row, in the theme's
    // colour of the relational lines.
    void DrawBlockBorders(wxDC& dc, const wxRect& rect, const textview::RowBorders& borders);
    // The theme's colour of the characters a changed line shares with its partner.
    wxColour Common(textview::CommonColour colour) const;

    wxColour Colour(textview::RowColour colour, bool foreground) const;

private:
    // A fill that hides every fill painted before it on the row.
    bool CoversRow(const textview::RowFill& fill) const;
    // The row's runs are drawn by the glyph painter.
    bool DrawsByGlyphs(const textview::RowContent& row) const;
    // The row's text from left on, clipped to the row.
    void DrawClippedText(wxDC& dc, const wxRect& rect, const textview::RowContent& row,
                         const wxColour& text, int left);
    // A short text (a line number, a marker) at origin in colour.
    void DrawLabel(wxDC& dc, const wxString& text, const wxPoint& origin, const wxColour& colour);
    // Draws the runs one by one, each measured.
    void DrawByRuns(wxDC& dc, wxPoint& at, const textview::RowContent& row, const wxColour& text,
                    const wxColour& common);
    // The background of selected characters from x, width wide.
    void DrawSelection(wxDC& dc, int x, int top, int width);
    wxColour RunColour(const textview::TextRun& run, const textview::RowContent& row,
                       const wxColour& text, const wxColour& common) const;

    const orvThemes::Compare& m_colours;
    AsciiGlyphPainter* m_glyphs;
    wxColour m_selection; // the system's colours of selected text
    wxColour m_selectedText;
};
