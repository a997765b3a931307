// Draws rows of ASCII text in a fixed-width font straight onto the drawing context's
// cairo surface with the font's own glyphs, placed by column: the text of a row is not
// laid out and shaped again on every paint, which is what keeps a page of long rows
// cheap. Text with other characters, a proportional font or a drawing context without
// a cairo surface is drawn by the toolkit instead (For gives null).
// User-interface thread only; one painter serves one paint.
#pragma once

#include <wx/dc.h>

#include <memory>
#include <string>

class AsciiGlyphPainter
{
public:
    // A painter for dc in its current font, or null.
    static std::unique_ptr<AsciiGlyphPainter> For(wxDC& dc);
    ~AsciiGlyphPainter();
    AsciiGlyphPainter(const AsciiGlyphPainter&) = delete;
    AsciiGlyphPainter& operator=(const AsciiGlyphPainter&) = delete;

    double Advance() const { return m_advance; }
    static bool IsAscii(const std::wstring& text, size_t from, size_t to);
    // Draws the characters of text from from to to (ASCII) with the top of the row at
    // top and the first at x, in colour; blanks are skipped. The glyphs are gathered by
    // colour and drawn together at the next Flush (at the latest when the painter
    // goes), so nothing drawn in between may overlap them.
    void Draw(const std::wstring& text, size_t from, size_t to, double x, int top,
              const wxColour& colour);
    void Flush();

private:
    struct Native;
    explicit AsciiGlyphPainter(std::unique_ptr<Native> native);

    std::unique_ptr<Native> m_native;
    double m_advance = 0;
};
