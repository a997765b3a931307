// A worker's delete question (request 60000) as the main window answers it: the delete
// prompt shows the item's paths, and the answer and the chosen side the user clicked
// reach the waiting worker. A request without a question is answered at once.
#include "MainFrameFixture.h"

#include "dialogs/CPromptDeleteFileFolder.h"
#include "mainframe/FrameDeletePrompt.h"
#include "mainframe/zdxSessionPage.h"
#include "services/zdxCompareWindowLink.h"

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <functional>
#include <future>

namespace {

// Stands in for the asking window in the request block. It reports compare mode 1 and offers no
// event handler, so an answer can reach the worker only through the block and the return value.
class FolderWindowLink : public zdxCompareWindowLink
{
public:
    int GetCompareMode() const override { return 1; }
    wxEvtHandler* GetWindowEventHandler() override { return nullptr; }
};

// Acts once on the delete prompt when it is up, from its own modal loop.
class PromptActor
{
public:
    // The prompt opens at some later moment inside a nested modal loop, where the test's own code
    // cannot run. A repeating timer still fires there, so each tick searches the top-level windows
    // until the prompt is found.
    explicit PromptActor(std::function<void(CPromptDeleteFileFolder&)> act) : m_act(std::move(act))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<CPromptDeleteFileFolder*>(window);
                    dialog && dialog->IsModal() && !m_done) {
                    // Set before acting, because the timer keeps running: a later tick, even one
                    // arriving while m_act still runs, must not click a second time.
                    m_done = true;
                    m_act(*dialog);
                }
        });
        m_timer.Start(20);
    }
    bool Done() const { return m_done; }

private:
    std::function<void(CPromptDeleteFileFolder&)> m_act;
    wxTimer m_timer;
    bool m_done = false;
};

// Handlers run before this returns. The event only reports a click and does not itself change the
// control's state.
void SendClick(wxWindow& control, wxEventType type)
{
    wxCommandEvent click(type, control.GetId());
    click.SetEventObject(&control);
    // A radio button's event carries its new state in the integer, so 1 makes IsChecked() true for
    // the handler.
    if (type == wxEVT_RADIOBUTTON)
        click.SetInt(1);
    control.GetEventHandler()->ProcessEvent(click);
}

// The answer by each route it takes back to the worker: the return value, then the two numbers
// written through the block's pointers.
struct AskedAnswer
{
    int result;
    unsigned modal;
    unsigned side;
};

TEST_F(MainFrame, AWorkersDeleteQuestionIsAnsweredInTheDeletePrompt)
{
    ConfirmDialogStruct question;
    // A leading dash, a space and quotes: the labels must show such a path unchanged.
    question.firstPath = "/tmp/a/-rf \"x\"";
    question.secondPath = "/tmp/b/-rf \"x\"";
    question.firstExists = 1;
    question.secondExists = 1;
    question.delType = 0;
    FolderWindowLink link;
    wxString shown[2];
    PromptActor actor([&](CPromptDeleteFileFolder& dialog) {
        shown[0] = dialog.m_pathText[0]->GetLabel();
        shown[1] = dialog.m_pathText[1]->GetLabel();
        SendClick(*dialog.m_choice[1], wxEVT_RADIOBUTTON);
        SendClick(*dialog.m_yesToAll, wxEVT_BUTTON);
    });
    const int session = frame->ActiveSessionPage()->SessionId();
    // The worker blocks in ZDX_SendMessage until the answer is there, so the block may point at
    // its local variables.
    auto worker = std::async(std::launch::async, [&, session] {
        unsigned modal = 0, side = 0;
        stSendMessageParams block;
        block.subject = &question;
        block.window = &link;
        block.modalResult = &modal;
        block.choice = &side;
        block.sessionId = session;
        const int result = frame->ZDX_SendMessage(60000, &block);
        return AskedAnswer{result, modal, side};
    });
    // Polling with a zero wait keeps this thread handling events. Calling get() straight away
    // would block the thread that has to show the prompt, and neither side would go on.
    ASSERT_TRUE(PumpUntil(
        [&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const AskedAnswer answer = worker.get();
    EXPECT_TRUE(actor.Done());
    EXPECT_EQ(shown[0], question.firstPath);
    EXPECT_EQ(shown[1], question.secondPath);
    EXPECT_EQ(answer.result, zdxDELETE_YES_TO_ALL);
    EXPECT_EQ(answer.modal, static_cast<unsigned>(zdxDELETE_YES_TO_ALL));
    EXPECT_EQ(answer.side, static_cast<unsigned>(zdxDELETE_SECOND));
}

// A folder job's question: the side clicked comes back as its choice; once the session
// closed, a question nobody answered aborts the run.
TEST_F(MainFrame, AFolderJobsDeleteQuestionGivesTheChoiceAndAbortsUnanswered)
{
    const int session = frame->ActiveSessionPage()->SessionId();
    const SyncFolderJob::DeletePrompt prompt = FrameDeletePrompt(*frame, session, 1);
    const wxString paths[3] = {"/tmp/a/x", "/tmp/b/x", ""};
    const int present[3] = {1, 1, 0};
    // Captures by reference, so the prompt and the arrays must outlive each run; both futures are
    // finished before the test ends.
    const auto ask = [&] {
        return std::async(std::launch::async, [&] {
            int choice = 0;
            const int answer = prompt(paths, present, choice, true);
            return std::make_pair(answer, choice);
        });
    };
    PromptActor actor([&](CPromptDeleteFileFolder& dialog) {
        SendClick(*dialog.m_choice[1], wxEVT_RADIOBUTTON);
        SendClick(*dialog.m_yes, wxEVT_BUTTON);
    });
    auto answered = ask();
    ASSERT_TRUE(PumpUntil(
        [&] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    // The braces turn the constants into plain int, giving the expected pair the same type as the
    // worker's.
    EXPECT_EQ(answered.get(), std::make_pair(int{zdxDELETE_YES}, int{zdxDELETE_SECOND}));

    // Closed before the second question is asked. The actor has already acted once, so it would
    // not click a prompt now; the abort has to come from the closed session.
    frame->Requests().CloseSession(session);
    auto unanswered = ask();
    ASSERT_TRUE(PumpUntil(
        [&] { return unanswered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(unanswered.get().first, zdxDELETE_ABORT);
    // Undoes the close above, so the session takes requests again before the fixture is torn down.
    frame->Requests().OpenSession(session);
}

TEST_F(MainFrame, ADeleteRequestWithoutAQuestionIsAnsweredAtOnce)
{
    const int session = frame->ActiveSessionPage()->SessionId();
    auto worker = std::async(std::launch::async, [&, session] {
        // Only the session is filled in. With no subject the result is 0, and no actor is set up
        // because no prompt is expected.
        stSendMessageParams block;
        block.sessionId = session;
        return frame->ZDX_SendMessage(60000, &block);
    });
    ASSERT_TRUE(PumpUntil(
        [&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(worker.get(), 0);
}

} // namespace
