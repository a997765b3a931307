#include "appgui/NativeRelayout.h"

// The one GTK entry point needed, without the GTK headers.
extern "C" {
void gtk_widget_queue_resize(void* widget);
}

void RedoNativeLayout(wxWindow& window)
{
    if (void* widget = window.GetHandle())
        gtk_widget_queue_resize(widget);
    for (wxWindow* child : window.GetChildren())
        RedoNativeLayout(*child);
}
