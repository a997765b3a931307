#include "ORVThemes/wx/NativeWidgetPaint.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

// The GTK entry points used here, with opaque types as in NativeWidgetCss.cpp.
extern "C" {
struct _GtkWidget;
struct _cairo;
typedef void (*GCallback)();
typedef void (*GClosureNotify)(void* data, void* closure);
unsigned long g_signal_connect_data(void* instance, const char* signal, GCallback handler,
                                    void* data, GClosureNotify destroy, int flags);
unsigned int gtk_widget_get_state_flags(_GtkWidget* widget);
}

namespace orvThemes {
namespace {

using Painter = std::function<void(wxDC&)>;

// GTK_STATE_FLAG_ACTIVE: the widget is being pressed.
const unsigned int kStateActive = 1u << 0;

int Draw(_GtkWidget*, _cairo* cr, void* data)
{
    wxGraphicsContext* context =
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
    if (context) {
        // One-pixel lines on pixels, as a window's own paint context draws them.
        context->EnableOffset(true);
        wxGCDC dc(context);
        (*static_cast<Painter*>(data))(dc);
    }
    // Handled: the native face and its children are not drawn.
    return 1;
}

void ForgetPainter(void* data, void*)
{
    delete static_cast<Painter*>(data);
}

_GtkWidget* GtkWidgetOf(wxWindow& window)
{
    return reinterpret_cast<_GtkWidget*>(window.GetHandle());
}

} // namespace

bool PaintInPlaceOfNativeWidget(wxWindow& window, std::function<void(wxDC&)> paint)
{
    _GtkWidget* widget = GtkWidgetOf(window);
    if (!widget)
        return false;
    g_signal_connect_data(widget, "draw", reinterpret_cast<GCallback>(Draw),
                          new Painter(std::move(paint)), ForgetPainter, 0);
    return true;
}

bool IsNativeWidgetPressed(wxWindow& window)
{
    _GtkWidget* widget = GtkWidgetOf(window);
    return widget && (gtk_widget_get_state_flags(widget) & kStateActive) != 0;
}

} // namespace orvThemes
