#include "appgui/EntryDropTarget.h"

// The GLib entry points needed, declared as GLib does, so no GTK headers are needed.
extern "C" {
unsigned long g_signal_connect_data(void* instance, const char* signal, void (*handler)(),
                                    void* data, void (*destroy)(void*, void*), int flags);
void g_signal_stop_emission_by_name(void* instance, const char* signal);
unsigned g_signal_handlers_disconnect_matched(void* instance, int mask, unsigned signalId,
                                              unsigned detail, void* closure, void* handler,
                                              void* data);
}

namespace {

constexpr char kDataReceived[] = "drag-data-received";
constexpr int kMatchHandler = 1 << 3; // G_SIGNAL_MATCH_FUNC

// Connected after the target's handler, so it runs between it and the entry's own.
void EndEntryDrop(void* widget, void*, int, int, void*, unsigned, unsigned, void*)
{
    g_signal_stop_emission_by_name(widget, kDataReceived);
}

} // namespace

void SetEntryDropTarget(wxWindow& entry, wxDropTarget* target)
{
    void* widget = entry.GetConnectWidget();
    // A new target connects its handlers anew: this one goes after them again.
    g_signal_handlers_disconnect_matched(widget, kMatchHandler, 0, 0, nullptr,
                                         reinterpret_cast<void*>(&EndEntryDrop), nullptr);
    entry.SetDropTarget(target);
    if (target)
        g_signal_connect_data(widget, kDataReceived, reinterpret_cast<void (*)()>(&EndEntryDrop),
                              nullptr, nullptr, 0);
}
