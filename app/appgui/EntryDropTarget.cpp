#include "appgui/EntryDropTarget.h"

// The GLib entry points needed, declared as GLib does, so no GTK headers are needed.
extern "C" {
unsigned long g_signal_connect_data(void* instance, const char* signal, void (*handler)(),
                                    void* data, void (*destroy)(void*, void*), int flags);
void g_signal_stop_emission_by_name(void* instance, const char* signal);
}

namespace {

constexpr char kDataReceived[] = "drag-data-received";

// Connected after the target's handler, so it runs between it and the entry's own.
void EndEntryDrop(void* widget, void*, int, int, void*, unsigned, unsigned, void*)
{
    g_signal_stop_emission_by_name(widget, kDataReceived);
}

} // namespace

void SetEntryDropTarget(wxWindow& entry, wxDropTarget* target)
{
    const bool first = entry.GetDropTarget() == nullptr;
    entry.SetDropTarget(target);
    if (target && first)
        g_signal_connect_data(entry.GetConnectWidget(), kDataReceived,
                              reinterpret_cast<void (*)()>(&EndEntryDrop), nullptr, nullptr, 0);
}
