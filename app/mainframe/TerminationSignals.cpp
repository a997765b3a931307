#include "mainframe/TerminationSignals.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <algorithm>
#include <csignal>
#include <vector>

// The toolkit's event loop is GLib's; its signal sources run handlers in the loop. Its
// native boxes run GTK's own dialog loop, which only a response ends.
extern "C" {
unsigned g_unix_signal_add(int signum, int (*handler)(void*), void* data);
unsigned long gtk_dialog_get_type();
int g_type_check_instance_is_a(void* instance, unsigned long type);
void gtk_dialog_response(void* dialog, int response);
}

namespace {

std::function<void()>& Request()
{
    static std::function<void()> request;
    return request;
}

bool g_requested = false;

void Run()
{
    g_requested = true;
    if (Request())
        Request()();
}

constexpr int kGtkResponseDeleteEvent = -4;

// Answers a prompt as its close box does: the toolkit's own dialogs through their close
// handling, native boxes with the response their close box gives.
void AnswerAsCloseBox(wxDialog& dialog)
{
    if (dialog.IsModal()) {
        dialog.Close(true);
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
        return;
    }
    void* widget = dialog.GetHandle();
    if (widget && g_type_check_instance_is_a(widget, gtk_dialog_get_type()))
        gtk_dialog_response(widget, kGtkResponseDeleteEvent);
}

// The modal prompts on screen. A prompt lives on the stack of the code that asked,
// so the request (closing the main window and its children) must not run inside
// the prompt's loop.
class OpenPrompts : public wxModalDialogHook
{
public:
    bool Any() const { return !m_dialogs.empty(); }
    // Answers every prompt open as its close box does, the last opened first.
    void CancelAll()
    {
        const std::vector<wxDialog*> open(m_dialogs.rbegin(), m_dialogs.rend());
        for (wxDialog* dialog : open)
            if (std::find(m_dialogs.begin(), m_dialogs.end(), dialog) != m_dialogs.end())
                AnswerAsCloseBox(*dialog);
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        m_dialogs.push_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        m_dialogs.erase(std::remove(m_dialogs.begin(), m_dialogs.end(), dialog), m_dialogs.end());
    }

private:
    std::vector<wxDialog*> m_dialogs;
};

OpenPrompts& Prompts()
{
    static OpenPrompts* prompts = new OpenPrompts; // lives as long as the toolkit may call it
    return *prompts;
}

// Runs the request once no prompt is open any more; a prompt the answered ones lead
// to is answered in turn.
class DeferredRequest : public wxTimer
{
public:
    void Notify() override
    {
        if (Prompts().Any()) {
            Prompts().CancelAll();
            return;
        }
        Stop();
        Run();
    }
};

DeferredRequest& Deferred()
{
    static DeferredRequest* deferred = new DeferredRequest;
    return *deferred;
}

int Deliver(void*)
{
    if (Prompts().Any()) {
        Prompts().CancelAll();
        Deferred().Start(50);
    } else {
        Run();
    }
    return 1; // keep the source for the next signal
}

} // namespace

void OnTerminationSignals(std::function<void()> request)
{
    const bool first = !Request();
    Request() = std::move(request);
    if (!first)
        return;
    Prompts().Register();
    g_unix_signal_add(SIGTERM, &Deliver, nullptr);
    g_unix_signal_add(SIGINT, &Deliver, nullptr);
}

bool TerminationRequested()
{
    return g_requested;
}
