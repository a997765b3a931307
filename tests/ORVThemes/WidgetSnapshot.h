// What a window shows: its native widget drawn into an image, the way the toolkit
// draws it on screen (the window's own paint handler included), so tests read
// pixels instead of trusting the colours a window was given.
#pragma once

#include <wx/app.h>
#include <wx/colour.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstdint>
#include <vector>

extern "C" {
struct _cairo;
struct _cairo_surface;
struct _GtkWidget;
_cairo_surface* cairo_image_surface_create(int format, int width, int height);
_cairo* cairo_create(_cairo_surface* surface);
void cairo_surface_flush(_cairo_surface* surface);
unsigned char* cairo_image_surface_get_data(_cairo_surface* surface);
int cairo_image_surface_get_stride(_cairo_surface* surface);
void cairo_destroy(_cairo* cr);
void cairo_surface_destroy(_cairo_surface* surface);
void gtk_widget_draw(_GtkWidget* widget, _cairo* cr);
int gtk_widget_get_allocated_width(_GtkWidget* widget);
int gtk_widget_get_allocated_height(_GtkWidget* widget);
}

namespace themeTest {

// Lets the display catch up: windows shown, sized and styled.
inline void Settle()
{
    for (int i = 0; i < 10; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    }
}

class WidgetSnapshot
{
public:
    explicit WidgetSnapshot(wxWindow& window)
        : WidgetSnapshot(reinterpret_cast<_GtkWidget*>(window.GetHandle()))
    {
    }
    // A native widget inside a window (a scrolled window's scroll bar).
    explicit WidgetSnapshot(_GtkWidget* widget)
    {
        width_ = gtk_widget_get_allocated_width(widget);
        height_ = gtk_widget_get_allocated_height(widget);
        // Format 1 is RGB24: one 32-bit word per pixel, 0x00RRGGBB.
        _cairo_surface* surface = cairo_image_surface_create(1, width_, height_);
        _cairo* cr = cairo_create(surface);
        gtk_widget_draw(widget, cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        pixels_.resize(static_cast<size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                pixels_[static_cast<size_t>(y) * width_ + x] =
                    *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    wxColour At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return wxColour();
        const std::uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
        return wxColour((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace themeTest
