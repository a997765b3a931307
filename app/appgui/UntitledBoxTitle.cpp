#include "appgui/UntitledBoxTitle.h"

#include <cstring>

// The few GTK entry points needed; the boxes are found among the toolkit's top-level
// windows, so no GTK headers are needed.
extern "C" {
struct _GtkWidget;
struct _GList
{
    void* data;
    _GList* next;
    _GList* prev;
};
_GList* gtk_window_list_toplevels();
void g_list_free(_GList* list);
const char* g_type_name_from_instance(void* instance);
const char* gtk_window_get_title(_GtkWidget* window);
void gtk_window_set_title(_GtkWidget* window, const char* title);
}

UntitledBoxTitle::UntitledBoxTitle(const wxString& title) : m_title(title)
{
    // The timer fires inside the box's own modal loop, once the toolkit has made it.
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        _GList* windows = gtk_window_list_toplevels();
        for (_GList* at = windows; at; at = at->next) {
            auto* window = static_cast<_GtkWidget*>(at->data);
            const char* shown = gtk_window_get_title(window);
            if (std::strcmp(g_type_name_from_instance(window), "GtkMessageDialog") == 0 &&
                (!shown || !*shown))
                gtk_window_set_title(window, m_title.utf8_str());
        }
        g_list_free(windows);
    });
    m_timer.StartOnce(1);
}
