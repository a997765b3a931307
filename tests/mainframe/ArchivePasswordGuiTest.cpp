// The archive password question as the main window answers it: a worker's request
// 60004 through the real request channel, answered by typing in the password dialog;
// a question from the user-interface thread, which shows the dialog at once.
#include "MainFrameFixture.h"

#include "ArchivesModule/ArchivePasswordPrompt.h"
#include "dialogs/Passwordrequired.h"
#include "mainframe/zdxSessionPage.h"

#include <wx/textctrl.h>
#include <wx/timer.h>

#include <functional>
#include <future>

namespace {

// Everything logged while the test runs.
class LogRecorder : public wxLog
{
public:
    LogRecorder() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(m_previous); }
    wxString text;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { text += message + "\n"; }

private:
    wxLog* m_previous;
};

// Acts once on the password dialog when it is shown (modal), from the dialog's own loop.
class DialogActor
{
public:
    explicit DialogActor(std::function<void(Passwordrequired&)> act) : m_act(std::move(act))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<Passwordrequired*>(window);
                    dialog && dialog->IsModal() && !m_done) {
                    m_done = true;
                    m_title = dialog->GetTitle();
                    m_act(*dialog);
                }
        });
        m_timer.Start(20);
    }
    bool Done() const { return m_done; }
    const wxString& Title() const { return m_title; }

private:
    std::function<void(Passwordrequired&)> m_act;
    wxTimer m_timer;
    bool m_done = false;
    wxString m_title;
};

void TypePassword(Passwordrequired& dialog, const wxString& text)
{
    auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(Passwordrequired::kFieldId));
    ASSERT_NE(field, nullptr);
    field->SetValue(text); // sends the text event typing sends
    wxCommandEvent click(wxEVT_BUTTON, Passwordrequired::kOkId);
    click.SetEventObject(dialog.FindWindow(Passwordrequired::kOkId));
    dialog.FindWindow(Passwordrequired::kOkId)->GetEventHandler()->ProcessEvent(click);
}

TEST_F(MainFrame, AWorkersPasswordQuestionIsAnsweredByTypingInTheDialog)
{
    LogRecorder log;
    DialogActor actor([](Passwordrequired& dialog) { TypePassword(dialog, "typed secret"); });
    const int session = frame->ActiveSessionPage()->SessionId();
    auto worker = std::async(std::launch::async, [session] {
        wxString password;
        const int answer = AskArchivePassword(session, true, password);
        return std::make_pair(answer, password);
    });
    ASSERT_TRUE(PumpUntil(
        [&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const auto [answer, password] = worker.get();
    EXPECT_TRUE(actor.Done());
    EXPECT_EQ(answer, ZD_PASSWORD_OK);
    EXPECT_EQ(password, "typed secret");
    EXPECT_EQ(actor.Title(), "Password required to repack archive!");
    EXPECT_FALSE(log.text.Contains("typed secret"));
}

// On the user-interface thread the dialog is shown at once: a request to that thread
// would wait on itself.
TEST_F(MainFrame, APasswordQuestionOnTheUserInterfaceThreadDoesNotHang)
{
    DialogActor actor([](Passwordrequired& dialog) { dialog.Close(); });
    wxString password = "ignored";
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(AskArchivePassword(frame->ActiveSessionPage()->SessionId(), false, password),
              ZD_PASSWORD_CANCEL);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_TRUE(actor.Done());
    EXPECT_EQ(actor.Title(), "Password required to read archive!");

    DialogActor typing([](Passwordrequired& dialog) { TypePassword(dialog, "on this thread"); });
    password.clear();
    EXPECT_EQ(AskArchivePassword(frame->ActiveSessionPage()->SessionId(), false, password),
              ZD_PASSWORD_OK);
    EXPECT_EQ(password, "on this thread");
}

// A worker still waiting when its session closes gets no password.
TEST_F(MainFrame, AWorkersPasswordQuestionEndsWithItsSession)
{
    const int session = frame->ActiveSessionPage()->SessionId();
    auto worker = std::async(std::launch::async, [session] {
        wxString password = "stale";
        const int answer = AskArchivePassword(session, false, password);
        return std::make_pair(answer, password);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Command(2);
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto [answer, password] = worker.get();
    EXPECT_EQ(answer, ZD_PASSWORD_CANCEL);
    EXPECT_TRUE(password.empty());
    wxTheApp->ProcessPendingEvents();
}

} // namespace
