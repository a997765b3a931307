/*
 * Looks up the glyph of each printable ASCII character once per painter, then turns text into
 * positioned glyphs without any layout. For builds the painter from the drawing context and its
 * current font; Draw only adds glyphs to the list of their colour, and Flush hands each list to
 * cairo in one call. The destructor flushes too, so the drawing context must outlive the painter.
 * Callers check a range with IsAscii first, as Draw does not. Emptied lists pass from one painter
 * to the next through a static store without a lock.
 */
#include "textview/AsciiGlyphPainter.h"

#include "ORVThemes/wx/CairoGlyphEntryPoints.h"

#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <algorithm>
#include <vector>

struct AsciiGlyphPainter::Native
{
    // Also runs when For gives up halfway, so font and context may still be null. The lists are
    // emptied but keep their memory on the way to the spare store.
    ~Native()
    {
        for (Batch& batch : batches) {
            batch.glyphs.clear();
            Spare().push_back(std::move(batch.glyphs));
        }
        if (font)
            g_object_unref(font);
        if (context)
            g_object_unref(context);
    }
    // Borrowed from the graphics context; neither referenced nor released here.
    _cairo* cr = nullptr;
    _PangoContext* context = nullptr;
    _PangoFont* font = nullptr; // holds the scaled font
    _cairo_scaled_font* scaled = nullptr;
    // Glyph indices by character code, filled for 32 to 126; the other entries stay 0.
    unsigned long glyphs[128] = {};
    double ascent = 0;
    // The glyphs not drawn yet, one list per colour in the order the colours came.
    struct Batch
    {
        wxColour colour;
        std::vector<zd_cairo_glyph> glyphs;
    };
    std::vector<Batch> batches;
    size_t used = 0; // batches holding glyphs; the rest keep their room for reuse
    // The glyph lists of the last painters, so a paint does not grow its lists anew.
    // Never destroyed: a window may paint while static objects are torn down.
    static std::vector<std::vector<zd_cairo_glyph>>& Spare()
    {
        static auto* spare = new std::vector<std::vector<zd_cairo_glyph>>;
        return *spare;
    }
};

AsciiGlyphPainter::AsciiGlyphPainter(std::unique_ptr<Native> native) : m_native(std::move(native))
{
}

AsciiGlyphPainter::~AsciiGlyphPainter()
{
    Flush();
}

std::unique_ptr<AsciiGlyphPainter> AsciiGlyphPainter::For(wxDC& dc)
{
    const wxFont font = dc.GetFont();
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
    if (!graphics || !info || !info->description || !font.IsFixedWidth())
        return nullptr;
    auto native = std::make_unique<Native>();
    native->cr = static_cast<_cairo*>(graphics->GetNativeContext());
    if (!native->cr)
        return nullptr;
    _PangoFontMap* map = pango_cairo_font_map_get_default();
    native->context = pango_font_map_create_context(map);
    // Must come before the font is loaded, so that the font matches the surface's transformation
    // and font options.
    pango_cairo_update_context(native->cr, native->context);
    native->font = pango_font_map_load_font(
        map, native->context, reinterpret_cast<const _PangoFontDescription*>(info->description));
    native->scaled = native->font ? pango_cairo_font_get_scaled_font(native->font) : nullptr;
    if (!native->scaled)
        return nullptr;
    for (char c = ' '; c < 127; ++c) {
        zd_cairo_glyph* glyphs = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(native->scaled, 0, 0, &c, 1, &glyphs, &count, nullptr,
                                             nullptr, nullptr) != 0 ||
            count != 1) {
            cairo_glyph_free(glyphs);
            return nullptr; // a character the font lacks: the toolkit falls back
        }
        native->glyphs[static_cast<unsigned char>(c)] = glyphs[0].index;
        cairo_glyph_free(glyphs);
    }
    zd_cairo_font_extents extents{};
    cairo_scaled_font_extents(native->scaled, &extents);
    native->ascent = extents.ascent;
    // The advance of one character serves for all, because only fixed-width fonts get this far.
    zd_cairo_glyph m{native->glyphs[static_cast<unsigned char>('M')], 0, 0};
    zd_cairo_text_extents advance{};
    cairo_scaled_font_glyph_extents(native->scaled, &m, 1, &advance);
    std::unique_ptr<AsciiGlyphPainter> painter(new AsciiGlyphPainter(std::move(native)));
    painter->m_advance = advance.x_advance;
    return painter->m_advance > 0 ? std::move(painter) : nullptr;
}

bool AsciiGlyphPainter::IsAscii(const std::wstring& text, size_t from, size_t to)
{
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                       text.begin() + static_cast<std::ptrdiff_t>(to),
                       [](wchar_t c) { return c >= L' ' && c < 127; });
}

void AsciiGlyphPainter::Draw(const std::wstring& text, size_t from, size_t to, double x, int top,
                             const wxColour& colour)
{
    Native& n = *m_native;
    // Each cairo call sets up its compositing anew: a page of rows in a few colours
    // is drawn with a few calls instead of one per run.
    size_t b = 0;
    while (b < n.used && n.batches[b].colour != colour)
        ++b;
    // With used at 2 and three batches, a new colour takes the third batch and the room of its
    // list. A batch is added only when all are in use.
    if (b == n.used) {
        if (n.used == n.batches.size()) {
            n.batches.emplace_back();
            if (!Native::Spare().empty()) {
                n.batches.back().glyphs = std::move(Native::Spare().back());
                Native::Spare().pop_back();
            }
        }
        n.batches[n.used++].colour = colour;
    }
    // Taken after emplace_back, which may move the batches.
    std::vector<zd_cairo_glyph>& glyphs = n.batches[b].glyphs;
    const double baseline = top + n.ascent;
    for (size_t i = from; i < to; ++i) {
        const wchar_t c = text[i];
        // Counting from the start of the range keeps rounding errors from adding up: with x 100,
        // from 2 and an advance of 7.5, character 5 lands at 122.5. c indexes a table of 128
        // entries.
        if (c != L' ')
            glyphs.push_back({n.glyphs[c], x + (i - from) * m_advance, baseline});
    }
}

void AsciiGlyphPainter::Flush()
{
    Native& n = *m_native;
    if (n.used == 0)
        return;
    // Saved and restored so that the toolkit's own font and colour on this context survive.
    cairo_save(n.cr);
    cairo_set_scaled_font(n.cr, n.scaled);
    for (size_t b = 0; b < n.used; ++b) {
        Native::Batch& batch = n.batches[b];
        // A colour that was given only blanks has a batch without glyphs.
        if (batch.glyphs.empty())
            continue;
        const wxColour& colour = batch.colour;
        cairo_set_source_rgb(n.cr, colour.Red() / 255.0, colour.Green() / 255.0,
                             colour.Blue() / 255.0);
        cairo_show_glyphs(n.cr, batch.glyphs.data(), static_cast<int>(batch.glyphs.size()));
        batch.glyphs.clear();
    }
    n.used = 0;
    cairo_restore(n.cr);
}
