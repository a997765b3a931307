// The cairo and pango entry points that draw text with a font's own glyphs, declared
// with opaque types: the toolkit links both libraries but exposes no headers for them.
#pragma once

extern "C" {
struct _cairo;
struct _cairo_scaled_font;
struct _PangoFontMap;
struct _PangoContext;
struct _PangoFont;
struct _PangoFontDescription;
struct zd_cairo_glyph
{
    unsigned long index;
    double x;
    double y;
};
struct zd_cairo_font_extents
{
    double ascent;
    double descent;
    double height;
    double max_x_advance;
    double max_y_advance;
};
struct zd_cairo_text_extents
{
    double x_bearing;
    double y_bearing;
    double width;
    double height;
    double x_advance;
    double y_advance;
};
_PangoFontMap* pango_cairo_font_map_get_default();
_PangoContext* pango_font_map_create_context(_PangoFontMap* map);
void pango_cairo_update_context(_cairo* cr, _PangoContext* context);
_PangoFont* pango_font_map_load_font(_PangoFontMap* map, _PangoContext* context,
                                     const _PangoFontDescription* description);
_cairo_scaled_font* pango_cairo_font_get_scaled_font(_PangoFont* font);
void g_object_unref(void* object);
int cairo_scaled_font_text_to_glyphs(_cairo_scaled_font* font, double x, double y, const char* utf8,
                                     int length, zd_cairo_glyph** glyphs, int* count,
                                     void* clusters, int* clusterCount, int* flags);
void cairo_glyph_free(zd_cairo_glyph* glyphs);
void cairo_scaled_font_extents(_cairo_scaled_font* font, zd_cairo_font_extents* extents);
void cairo_scaled_font_glyph_extents(_cairo_scaled_font* font, const zd_cairo_glyph* glyphs,
                                     int count, zd_cairo_text_extents* extents);
void cairo_save(_cairo* cr);
void cairo_restore(_cairo* cr);
void cairo_rectangle(_cairo* cr, double x, double y, double width, double height);
void cairo_clip(_cairo* cr);
void cairo_set_scaled_font(_cairo* cr, const _cairo_scaled_font* font);
void cairo_set_source_rgb(_cairo* cr, double red, double green, double blue);
void cairo_show_glyphs(_cairo* cr, const zd_cairo_glyph* glyphs, int count);
}
