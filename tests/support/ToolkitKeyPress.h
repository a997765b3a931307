// A key pressed on a toplevel window, handed to the toolkit as the display hands it
// (a GDK key event through gtk_main_do_event): the toolkit's own handling then runs,
// default buttons, menu accelerators and all. The few GTK/GDK entry points are declared
// here, as the program's toolkit code does.
#pragma once

#include <wx/window.h>

#include <initializer_list>
#include <iterator>

extern "C" {
struct _GtkWidget;
struct _GdkWindow;
struct _GdkDisplay;
struct _GdkDevice;
// The toolkit's key event as it is laid out (GdkEventKey).
struct ToolkitKeyEvent
{
    int type;
    _GdkWindow* window;
    signed char sendEvent;
    unsigned time;
    unsigned state;
    unsigned keyval;
    int length;
    char* string;
    unsigned short hardwareKeycode;
    unsigned char group;
    unsigned isModifier : 1;
};
struct ToolkitKeymapKey
{
    unsigned keycode;
    int group;
    int level;
};
_GdkWindow* gtk_widget_get_window(_GtkWidget* widget);
void* gdk_event_new(int type);
void gdk_event_free(void* event);
void gdk_event_set_device(void* event, _GdkDevice* device);
void gtk_main_do_event(void* event);
_GdkDisplay* gdk_display_get_default();
void* gdk_display_get_default_seat(_GdkDisplay* display);
_GdkDevice* gdk_seat_get_keyboard(void* seat);
void* gdk_keymap_get_for_display(_GdkDisplay* display);
int gdk_keymap_get_entries_for_keyval(void* keymap, unsigned keyval, ToolkitKeymapKey** keys,
                                      int* count);
void* g_object_ref(void* object);
char* g_strdup(const char* text);
void g_free(void* memory);
}

namespace toolkitKeys {

constexpr unsigned kReturn = 0xff0d; // GDK_KEY_Return
constexpr unsigned kShiftMask = 1;   // GDK_SHIFT_MASK
constexpr unsigned kControlMask = 4; // GDK_CONTROL_MASK
constexpr unsigned kAltMask = 8;     // GDK_MOD1_MASK
// The left modifier keys (GDK_KEY_Shift_L, GDK_KEY_Control_L, GDK_KEY_Alt_L).
constexpr unsigned kShift = 0xffe1, kControl = 0xffe3, kAlt = 0xffe9;

constexpr int kKeyPress = 8;   // GDK_KEY_PRESS
constexpr int kKeyRelease = 9; // GDK_KEY_RELEASE

// Sends one key event of that type for keyval with the modifier state to the toplevel
// widget.
inline void Send(int type, _GtkWidget* toplevel, unsigned keyval, unsigned state)
{
    _GdkDisplay* display = gdk_display_get_default();
    ToolkitKeymapKey* keys = nullptr;
    int count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
    void* event = gdk_event_new(type);
    auto* key = static_cast<ToolkitKeyEvent*>(event);
    key->window = static_cast<_GdkWindow*>(g_object_ref(gtk_widget_get_window(toplevel)));
    key->keyval = keyval;
    key->state = state;
    const char text[2] = {keyval < 0x80 ? static_cast<char>(keyval) : '\0', '\0'};
    key->string = g_strdup(text);
    key->length = text[0] ? 1 : 0;
    key->hardwareKeycode = count > 0 ? static_cast<unsigned short>(keys[0].keycode) : 0;
    g_free(keys);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// Presses (key down only) keyval with the modifier state on the toplevel widget.
inline void Press(_GtkWidget* toplevel, unsigned keyval, unsigned state = 0)
{
    Send(kKeyPress, toplevel, keyval, state);
}

// The same on a window of the toolkit's own (its toplevel widget).
inline void Press(wxWindow& window, unsigned keyval, unsigned state = 0)
{
    Press(reinterpret_cast<_GtkWidget*>(window.GetHandle()), keyval, state);
}

// Lets keyval go on a window of the toolkit's own.
inline void Release(wxWindow& window, unsigned keyval, unsigned state = 0)
{
    Send(kKeyRelease, reinterpret_cast<_GtkWidget*>(window.GetHandle()), keyval, state);
}

// The mask a modifier key sets while it is held.
inline unsigned MaskOf(unsigned modifier)
{
    return modifier == kShift ? kShiftMask : modifier == kControl ? kControlMask : kAltMask;
}

// Holds the modifier keys in order, presses key, and lets everything go again, last
// held first; between runs while the key is down.
template <typename WhileDown>
void Chord(wxWindow& window, std::initializer_list<unsigned> modifiers, unsigned key,
           WhileDown between)
{
    unsigned state = 0;
    for (const unsigned modifier : modifiers) {
        Press(window, modifier, state);
        state |= MaskOf(modifier);
    }
    Press(window, key, state);
    between();
    Release(window, key, state);
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
        Release(window, *modifier, state);
        state &= ~MaskOf(*modifier);
    }
}

inline void Chord(wxWindow& window, std::initializer_list<unsigned> modifiers, unsigned key)
{
    Chord(window, modifiers, key, [] {});
}

} // namespace toolkitKeys
