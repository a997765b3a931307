// Draws the cells' texts of one paint with the fonts' own glyphs straight onto the
// drawing context's cairo surface, gathered by font and colour and drawn together at
// Flush: one cairo call per colour instead of a laid-out text per cell is what keeps
// a frame of many columns cheap. A text that needs shaping (a character from U+0300
// on, or one its font lacks) and a drawing context without a cairo surface go
// through the toolkit.
//
// Nothing drawn after a gathered text may overlap it before Flush (at the latest when
// the painter goes). User-interface thread only; one painter serves one paint.
#pragma once

#include <wx/dc.h>

#include <memory>

class TreeListGlyphPainter
{
public:
    explicit TreeListGlyphPainter(wxDC& dc);
    ~TreeListGlyphPainter();
    TreeListGlyphPainter(const TreeListGlyphPainter&) = delete;
    TreeListGlyphPainter& operator=(const TreeListGlyphPainter&) = delete;

    // The width of text in the drawing context's current font.
    int Width(const wxString& text);
    // Draws text with its top left at (x, y) in the context's current font and text
    // colour; what would leave cell is clipped to it.
    void Draw(const wxString& text, int x, int y, const wxRect& cell);
    void Flush();

private:
    struct Native;

    wxDC& dc_;
    std::unique_ptr<Native> native_;
};
