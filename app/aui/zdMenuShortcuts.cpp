#include "aui/zdMenuShortcuts.h"

#include <wx/frame.h>
#include <wx/menu.h>

// The toolkit links GTK but ships no headers for it; windows hand out their native
// widget, so opaque types do.
struct _GtkWindow;
extern "C" {
void gtk_window_add_accel_group(_GtkWindow* window, GtkAccelGroup* group);
void gtk_window_remove_accel_group(_GtkWindow* window, GtkAccelGroup* group);
void* g_object_ref(void* object);
void g_object_unref(void* object);
}

namespace {

_GtkWindow* NativeWindow(wxWindow& window)
{
    return reinterpret_cast<_GtkWindow*>(window.GetHandle());
}

} // namespace

zdMenuShortcuts::~zdMenuShortcuts()
{
    Drop();
}

void zdMenuShortcuts::Follow(const wxFrame& frame)
{
    Drop();
    const wxMenuBar* bar = frame.GetMenuBar();
    if (!bar || !NativeWindow(m_window))
        return;
    for (size_t index = 0; index < bar->GetMenuCount(); ++index)
        if (GtkAccelGroup* group = bar->GetMenu(index)->m_accel) {
            // Held until dropped: a menu rebuilt away gives up its group.
            g_object_ref(group);
            gtk_window_add_accel_group(NativeWindow(m_window), group);
            m_groups.push_back(group);
        }
}

void zdMenuShortcuts::Drop()
{
    for (GtkAccelGroup* group : m_groups) {
        if (NativeWindow(m_window))
            gtk_window_remove_accel_group(NativeWindow(m_window), group);
        g_object_unref(group);
    }
    m_groups.clear();
}
