// A log-out or kill while a prompt is open: the prompt is answered with Cancel and the
// main window closes only after the prompt's code has returned, never under it.
#include "mainframe/TerminationSignals.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <chrono>
#include <csignal>
#include <thread>

TEST(TerminationSignals, ASignalDuringAPromptCancelsItAndClosesAfterIt)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "main");
    frame->Show();
    wxWeakRef<wxFrame> alive(frame);
    bool promptOpen = false;
    bool closedUnderThePrompt = false;
    int requests = 0;
    OnTerminationSignals([&] {
        ++requests;
        closedUnderThePrompt = promptOpen;
        if (alive)
            alive->Destroy();
    });
    int answer = 0;
    {
        wxDialog prompt(frame, wxID_ANY, "Are you sure?");
        prompt.CallAfter([] { std::raise(SIGTERM); });
        promptOpen = true;
        answer = prompt.ShowModal();
        promptOpen = false;
        EXPECT_EQ(requests, 0); // still on the prompt's stack here
    }
    EXPECT_EQ(answer, wxID_CANCEL);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (alive && std::chrono::steady_clock::now() < end) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(closedUnderThePrompt);
    EXPECT_FALSE(alive);
    OnTerminationSignals([] {});
}
