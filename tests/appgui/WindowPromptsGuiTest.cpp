// The program's message box on the display, answered with the Enter key as a person
// does: Enter chooses the default button, which is No for a question that says so. The
// box carries the title it is given, or the product caption without one.
#include "appgui/WindowPrompts.h"

#include "support/ScriptedPrompts.h"
#include "support/ToolkitKeyPress.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <cstring>
#include <string>

extern "C" {
struct _GList
{
    void* data;
    _GList* next;
    _GList* prev;
};
_GList* gtk_window_list_toplevels();
void g_list_free(_GList* list);
int gtk_widget_get_mapped(_GtkWidget* widget);
void gtk_dialog_response(_GtkWidget* dialog, int response);
const char* g_type_name_from_instance(void* instance);
const char* gtk_window_get_title(_GtkWidget* window);
}

namespace {

constexpr int kGiveUpResponse = -4; // GTK_RESPONSE_DELETE_EVENT, as the close box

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
                const char* shown = gtk_window_get_title(widget);
                title = shown ? shown : "";
                toolkitKeys::Press(widget, toolkitKeys::kReturn);
            }
        }
        g_list_free(windows);
    }
    bool pressed = false;
    bool gaveUp = false;
    std::string title;

private:
    int m_ticks = 0;
};

struct Answered
{
    int answer;
    std::string title;
};

Answered AnswerWithEnter(int style, const wxString& title = wxString())
{
    zdxWindowPrompts prompts({});
    EnterPresser enter;
    enter.Start(100);
    const int answer =
        prompts.ShowMessageBox("Are you sure you want to delete /tmp/q1.c?", style, title);
    EXPECT_TRUE(enter.pressed);
    EXPECT_FALSE(enter.gaveUp);
    return {answer, enter.title};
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
        const int answer = AnswerWithEnter(style).answer;
        EXPECT_EQ(answer, ScriptedPrompts::DefaultAnswer(style));
    }
    EXPECT_EQ(ScriptedPrompts::DefaultAnswer(styles[0]), zdxANSWER_NO);
}

TEST(WindowPrompts, ABoxCarriesItsOwnTitleOrTheProductCaption)
{
    const struct
    {
        wxString given;
        std::string shown;
    } cases[] = {
        {wxString(), "ZandolinX"},
        {"Printing", "Printing"},
        {kToolkitCaption, "Message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(AnswerWithEnter(zdxBoxStyle::kOk, c.given).title, c.shown);
    }
}
