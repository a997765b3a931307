// Cancels the toolkit's own file chooser while it runs modally: the file dialog is a
// native GTK dialog that the toolkit's window list does not hold. The few GTK entry
// points are declared here, as tests/support/ToolkitKeyPress.h does.
#pragma once

extern "C" {
struct _GList
{
    void* data;
    _GList* next;
    _GList* prev;
};
_GList* gtk_window_list_toplevels();
void g_list_free(_GList* list);
unsigned long gtk_file_chooser_dialog_get_type();
int g_type_check_instance_is_a(void* instance, unsigned long type);
int gtk_widget_get_visible(void* widget);
void gtk_dialog_response(void* dialog, int response);
}

// True when a visible file chooser was there and has been cancelled.
inline bool CancelVisibleFileChooser()
{
    constexpr int kResponseCancel = -6;
    bool cancelled = false;
    _GList* windows = gtk_window_list_toplevels();
    for (_GList* at = windows; at; at = at->next)
        if (g_type_check_instance_is_a(at->data, gtk_file_chooser_dialog_get_type()) &&
            gtk_widget_get_visible(at->data)) {
            gtk_dialog_response(at->data, kResponseCancel);
            cancelled = true;
        }
    g_list_free(windows);
    return cancelled;
}
