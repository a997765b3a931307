// The program's message box on the display, answered with the Enter key as a person
// does: Enter chooses the default button, which is No for a question that says so.
#include "appgui/WindowPrompts.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <cstring>

extern "C" {
struct _GtkWidget;
struct _GdkWindow;
struct _GdkDisplay;
struct _GdkDevice;
struct _GList
{
    void* data;
    _GList* next;
    _GList* prev;
};
// The toolkit's key event as it is laid out (GdkEventKey).
struct KeyEvent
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
struct KeymapKey
{
    unsigned keycode;
    int group;
    int level;
};
_GList* gtk_window_list_toplevels();
void g_list_free(_GList* list);
int gtk_widget_get_mapped(_GtkWidget* widget);
_GdkWindow* gtk_widget_get_window(_GtkWidget* widget);
void gtk_dialog_response(_GtkWidget* dialog, int response);
const char* g_type_name_from_instance(void* instance);
void* gdk_event_new(int type);
void gdk_event_free(void* event);
void gdk_event_set_device(void* event, _GdkDevice* device);
void gtk_main_do_event(void* event);
_GdkDisplay* gdk_display_get_default();
void* gdk_display_get_default_seat(_GdkDisplay* display);
_GdkDevice* gdk_seat_get_keyboard(void* seat);
void* gdk_keymap_get_for_display(_GdkDisplay* display);
int gdk_keymap_get_entries_for_keyval(void* keymap, unsigned keyval, KeymapKey** keys, int* count);
void* g_object_ref(void* object);
char* g_strdup(const char* text);
void g_free(void* memory);
}

namespace {

constexpr int kKeyPress = 8;            // GDK_KEY_PRESS
constexpr unsigned kReturnKey = 0xff0d; // GDK_KEY_Return
constexpr int kGiveUpResponse = -4;     // GTK_RESPONSE_DELETE_EVENT, as the close box

// The Return key pressed on window, handed to the toolkit as the display hands it.
void PressReturn(_GtkWidget* dialog)
{
    _GdkDisplay* display = gdk_display_get_default();
    KeymapKey* keys = nullptr;
    int count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), kReturnKey, &keys,
                                      &count);
    void* event = gdk_event_new(kKeyPress);
    auto* key = static_cast<KeyEvent*>(event);
    key->window = static_cast<_GdkWindow*>(g_object_ref(gtk_widget_get_window(dialog)));
    key->keyval = kReturnKey;
    key->string = g_strdup("\r");
    key->length = 1;
    key->hardwareKeycode = count > 0 ? static_cast<unsigned short>(keys[0].keycode) : 0;
    g_free(keys);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// Presses Enter on the message box once it is on screen; closes it after a few seconds
// without an answer, so the test never hangs.
class EnterPresser : public wxTimer
{
public:
    void Notify() override
    {
        _GList* windows = gtk_window_list_toplevels();
        for (_GList* at = windows; at; at = at->next) {
            auto* widget = static_cast<_GtkWidget*>(at->data);
            if (std::strcmp(g_type_name_from_instance(widget), "GtkMessageDialog") != 0 ||
                !gtk_widget_get_mapped(widget))
                continue;
            if (++m_ticks > 50) {
                gaveUp = true;
                gtk_dialog_response(widget, kGiveUpResponse);
            } else if (!pressed) {
                pressed = true;
                PressReturn(widget);
            }
        }
        g_list_free(windows);
    }
    bool pressed = false;
    bool gaveUp = false;

private:
    int m_ticks = 0;
};

int AnswerWithEnter(int style)
{
    zdxWindowPrompts prompts({});
    EnterPresser enter;
    enter.Start(100);
    const int answer = prompts.ShowMessageBox("Are you sure you want to delete /tmp/q1.c?", style);
    EXPECT_TRUE(enter.pressed);
    EXPECT_FALSE(enter.gaveUp);
    return answer;
}

} // namespace

TEST(WindowPrompts, EnterChoosesTheDefaultButtonAsTheScriptedPromptsSayIt)
{
    const int styles[] = {
        zdxBoxStyle::kYesNo | zdxBoxStyle::kIconWarning | zdxBoxStyle::kNoDefault,
        zdxBoxStyle::kYesNo | zdxBoxStyle::kIconWarning,
        zdxBoxStyle::kOkError,
    };
    for (const int style : styles) {
        SCOPED_TRACE(style);
        const int answer = AnswerWithEnter(style);
        EXPECT_EQ(answer, ScriptedPrompts::DefaultAnswer(style));
    }
    EXPECT_EQ(ScriptedPrompts::DefaultAnswer(styles[0]), zdxANSWER_NO);
}
