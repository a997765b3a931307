/*
 * Shapes simple texts into cairo glyphs, measures them, and either collects them by font and
 * colour or draws them at once under a clip. Width shapes a text and leaves its glyphs in Native;
 * Draw calls Width first and then uses those glyphs. Flush shows the collected batches, and the
 * destructor calls it for whatever is left. Without a native cairo context native_ stays null, and
 * measuring and drawing go through the wxDC.
 */
#include "treelist/TreeListGlyphPainter.h"

#include "ORVThemes/wx/CairoGlyphEntryPoints.h"

#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Characters drawn one glyph each, left to right, without shaping.
bool IsSimple(const wxString& text)
{
    // One character gives one glyph in this range, which lets Shape compare glyph i with character
    // i. Control characters and DEL are refused, so a text with a tab or a line break goes to the
    // toolkit.
    return std::all_of(text.begin(), text.end(), [](wxUniChar c) {
        return c.GetValue() >= 0x20 && c.GetValue() < 0x0300 && c.GetValue() != 0x7F;
    });
}

} // namespace

// The cairo and Pango state of one paint: the fonts loaded so far, the glyphs waiting for Flush,
// and the result of the last Shape.
struct TreeListGlyphPainter::Native
{
    struct Font
    {
        wxFont font;
        _PangoFont* pango = nullptr;
        _cairo_scaled_font* scaled = nullptr;
        double ascent = 0;
    };
    struct Batch
    {
        // Borrowed from the Pango font held in fonts, so batches must be shown before Native is
        // destroyed.
        _cairo_scaled_font* scaled;
        wxColour colour;
        std::vector<zd_cairo_glyph> glyphs;
    };

    ~Native()
    {
        // Only the fonts and the context are released: the default font map belongs to Pango, and
        // each scaled font to its Pango font.
        for (Font& f : fonts)
            if (f.pango)
                g_object_unref(f.pango);
        if (context)
            g_object_unref(context);
    }

    // The glyphs of text at the origin and their width; false when the text is not
    // simple or its font lacks a glyph.
    bool Shape(const Font& font, const wxString& text)
    {
        // Draw often follows a Width of the same text, so the last result is kept, failures
        // included. shapedOk is cleared before the early returns below, so a failed text is not
        // taken for a shaped one.
        if (font.scaled == shapedFont && text == shapedText)
            return shapedOk;
        shapedFont = font.scaled;
        shapedText = text;
        shaped.clear();
        shapedOk = false;
        if (!font.scaled || !IsSimple(text))
            return false;
        const wxScopedCharBuffer utf8 = text.utf8_str();
        zd_cairo_glyph* glyphs = nullptr;
        int count = 0;
        // The origin's y is the ascent, which puts the baseline that far down; adding a y later
        // therefore places the text's top there, not its baseline. The length is in UTF-8 bytes,
        // and a status other than 0 is a failure.
        if (cairo_scaled_font_text_to_glyphs(font.scaled, 0, font.ascent, utf8.data(),
                                             static_cast<int>(utf8.length()), &glyphs, &count,
                                             nullptr, nullptr, nullptr) != 0) {
            cairo_glyph_free(glyphs);
            return false;
        }
        shaped.assign(glyphs, glyphs + count);
        cairo_glyph_free(glyphs);
        // Glyph index 0 means the font has no such character. A space is let through because it
        // shows nothing either way. On failure shaped stays filled, so callers must go by
        // shapedOk.
        for (size_t i = 0; i < shaped.size(); ++i)
            if (shaped[i].index == 0 && text[i] != ' ')
                return false;
        zd_cairo_text_extents extents{};
        cairo_scaled_font_glyph_extents(font.scaled, shaped.data(), static_cast<int>(shaped.size()),
                                        &extents);
        shapedWidth = static_cast<int>(std::lround(extents.x_advance));
        shapedOk = true;
        return true;
    }

    Font& FontFor(const wxFont& wanted)
    {
        // The returned reference points into the vector and is good only until another font is
        // added.
        for (Font& f : fonts)
            if (f.font == wanted)
                return f;
        fonts.push_back(Font{wanted});
        Font& f = fonts.back();
        const wxNativeFontInfo* info = wanted.IsOk() ? wanted.GetNativeFontInfo() : nullptr;
        // A font that is invalid or cannot be loaded is still stored, with a null scaled font.
        // Shape then refuses its texts, and the load is not tried again in this paint.
        if (info && info->description) {
            f.pango = pango_font_map_load_font(
                map, context, reinterpret_cast<const _PangoFontDescription*>(info->description));
            f.scaled = f.pango ? pango_cairo_font_get_scaled_font(f.pango) : nullptr;
        }
        if (f.scaled) {
            zd_cairo_font_extents extents{};
            cairo_scaled_font_extents(f.scaled, &extents);
            f.ascent = extents.ascent;
        }
        return f;
    }

    void Gather(_cairo_scaled_font* scaled, const wxColour& colour, int x, int y)
    {
        auto batch = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
            return b.scaled == scaled && b.colour == colour;
        });
        // A new batch goes to the end, so Flush draws the pairs of font and colour in the order of
        // their first use.
        if (batch == batches.end())
            batch = batches.insert(batches.end(), Batch{scaled, colour, {}});
        for (const zd_cairo_glyph& g : shaped)
            batch->glyphs.push_back({g.index, g.x + x, g.y + y});
    }

    void Show(_cairo_scaled_font* scaled, const wxColour& colour,
              const std::vector<zd_cairo_glyph>& glyphs)
    {
        // Font and source colour stay set on the context afterwards unless the caller saves and
        // restores it, as Draw does for clipped text. Alpha is ignored.
        cairo_set_scaled_font(cr, scaled);
        cairo_set_source_rgb(cr, colour.Red() / 255.0, colour.Green() / 255.0,
                             colour.Blue() / 255.0);
        cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    }

    _cairo* cr = nullptr;
    _PangoFontMap* map = nullptr;
    _PangoContext* context = nullptr;
    // Few fonts serve a paint: the normal, the bold and the rows' own.
    std::vector<Font> fonts;
    std::vector<Batch> batches;
    _cairo_scaled_font* shapedFont = nullptr;
    wxString shapedText;
    std::vector<zd_cairo_glyph> shaped;
    int shapedWidth = 0;
    bool shapedOk = false;
};

TreeListGlyphPainter::TreeListGlyphPainter(wxDC& dc) : dc_(dc)
{
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    auto* cr = graphics ? static_cast<_cairo*>(graphics->GetNativeContext()) : nullptr;
    if (!cr)
        return;
    native_ = std::make_unique<Native>();
    native_->cr = cr;
    native_->map = pango_cairo_font_map_get_default();
    native_->context = pango_font_map_create_context(native_->map);
    // Must come before the first font is loaded, so that the fonts match the surface's resolution
    // and transformation.
    pango_cairo_update_context(cr, native_->context);
}

TreeListGlyphPainter::~TreeListGlyphPainter()
{
    // Runs while native_ still exists, so the scaled fonts that the batches point to are alive.
    Flush();
}

int TreeListGlyphPainter::Width(const wxString& text)
{
    if (native_ && native_->Shape(native_->FontFor(dc_.GetFont()), text))
        return native_->shapedWidth;
    return dc_.GetTextExtent(text).x;
}

void TreeListGlyphPainter::Draw(const wxString& text, int x, int y, const wxRect& cell)
{
    if (text.empty())
        return;
    // Also leaves the glyphs and shapedOk of this very text in native_, which the code below
    // relies on.
    const int width = Width(text);
    // With a cell at 10 of width 50, a text at 12 may be 48 wide (12 + 48 = 60); at 49 it is
    // clipped.
    const bool inside = x >= cell.x && x + width <= cell.x + cell.width;
    if (native_ && native_->shapedOk) {
        const Native::Font& font = native_->FontFor(dc_.GetFont());
        if (inside) {
            native_->Gather(font.scaled, dc_.GetTextForeground(), x, y);
            return;
        }
        // Drawn at once under the cell's clip; the drawing context's own clip and
        // transformation stay.
        std::vector<zd_cairo_glyph> glyphs;
        // Clipped glyphs cannot join a batch, because Flush shows each batch in one call without
        // any cell's clip.
        for (const zd_cairo_glyph& g : native_->shaped)
            glyphs.push_back({g.index, g.x + x, g.y + y});
        cairo_save(native_->cr);
        cairo_rectangle(native_->cr, cell.x, cell.y, cell.width, cell.height);
        cairo_clip(native_->cr);
        native_->Show(font.scaled, dc_.GetTextForeground(), glyphs);
        cairo_restore(native_->cr);
        return;
    }
    if (inside) {
        dc_.DrawText(text, x, y);
        return;
    }
    dc_.SetClippingRegion(cell);
    dc_.DrawText(text, x, y);
    dc_.DestroyClippingRegion();
}

void TreeListGlyphPainter::Flush()
{
    if (!native_)
        return;
    for (Native::Batch& batch : native_->batches)
        if (!batch.glyphs.empty())
            native_->Show(batch.scaled, batch.colour, batch.glyphs);
    // Keeps the destructor's Flush from drawing the same glyphs a second time.
    native_->batches.clear();
}
