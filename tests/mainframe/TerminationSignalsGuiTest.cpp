// A log-out or kill while a prompt is open: the prompt is answered as its close box
// answers, and the main window closes only after the prompt's code has returned,
// never under it.
#include "mainframe/TerminationSignals.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/weakref.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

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

// A native box runs GTK's own loop: it is answered as its close box answers, and so is
// the box its caller goes on to show; the window closes once both have returned.
TEST(TerminationSignals, NativeBoxesAreAnsweredAsTheirCloseBoxDoes)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "main");
    frame->Show();
    wxWeakRef<wxFrame> alive(frame);
    int requests = 0;
    bool closedUnderABox = false;
    bool boxOpen = false;
    OnTerminationSignals([&] {
        ++requests;
        closedUnderABox = boxOpen;
        if (alive)
            alive->Destroy();
    });
    int firstAnswer = 0;
    int secondAnswer = 0;
    ::alarm(30); // a box left open ends the test instead of hanging it
    {
        boxOpen = true;
        wxMessageDialog first(frame, "Copy the file?", "ZandolinX", wxYES_NO | wxYES_DEFAULT);
        frame->CallAfter([] { std::raise(SIGTERM); });
        firstAnswer = first.ShowModal();
        wxMessageDialog second(frame, "The copy failed.", "ZandolinX", wxOK);
        secondAnswer = second.ShowModal();
        boxOpen = false;
    }
    ::alarm(0);
    EXPECT_EQ(firstAnswer, wxID_CANCEL);
    EXPECT_EQ(secondAnswer, wxID_CANCEL);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (alive && std::chrono::steady_clock::now() < end) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(closedUnderABox);
    EXPECT_FALSE(alive);
    OnTerminationSignals([] {});
}
