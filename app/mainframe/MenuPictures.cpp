#include "mainframe/MenuPictures.h"

// The two entry points needed; the settings object is the toolkit's own.
extern "C" {
struct _GtkSettings;
_GtkSettings* gtk_settings_get_default();
void g_object_set(void* object, const char* firstProperty, ...);
}

void ShowMenuPictures()
{
    if (_GtkSettings* settings = gtk_settings_get_default())
        g_object_set(settings, "gtk-menu-images", 1, nullptr);
}
