#include "mainframe/TerminationSignals.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <algorithm>
#include <csignal>
#include <vector>

// The toolkit's event loop is GLib's; its signal sources run handlers in the loop.
extern "C" {
unsigned g_unix_signal_add(int signum, int (*handler)(void*), void* data);
}

namespace {

std::function<void()>& Request()
{
    static std::function<void()> request;
    return request;
}

void Run()
{
    if (Request())
        Request()();
}

// The modal prompts on screen. A prompt lives on the stack of the code that asked,
// so the request (closing the main window and its children) must not run inside
// the prompt's loop.
class OpenPrompts : public wxModalDialogHook
{
public:
    bool Any() const { return !m_dialogs.empty(); }
    // Answers every prompt that can be answered with Cancel.
    void CancelAll()
    {
        for (wxDialog* dialog : std::vector<wxDialog*>(m_dialogs))
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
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

// Runs the request once no prompt is open any more.
class DeferredRequest : public wxTimer
{
public:
    void Notify() override
    {
        if (Prompts().Any())
            return;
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
