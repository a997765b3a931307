// The main window closed at the moment its sessions' comparisons end, both as the user
// closes it and as the program's end destroys it: every worker is stopped or waited for,
// and what it queued is handled while the window it reaches is still whole. Under the
// sanitizers a call on a half-destroyed window ends the run.
#include "MainFrameFixture.h"

#include "common/orvCommandEvent.h"
#include "mainframe/zdxSessionPage.h"
#include "services/PromptService.h"
#include "services/zdxEvents.h"
#include "services/zdxThread.h"
#include "support/TempDir.h"

#include <wx/aui/auibook.h>

#include <algorithm>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Closing
{
    Window,   // the user closes the main window
    Destroy,  // the program's end destroys it
    Sessions, // the Close All command closes the sessions, the window stays
};

struct ClosingCase
{
    const char* name;
    Closing how;
    const wxEventTypeTag<orvCommandEvent>* held;
};

const ClosingCase kClosingCases[] = {
    {"CloseWhileTheFirstResultStageWaits", Closing::Window, &zdxEVT_INIT_ALL},
    {"CloseWhenTheWorkerHasEnded", Closing::Window, &zdxEVT_THREAD_COMPLETED_EVENT},
    {"DestroyWhileTheFirstResultStageWaits", Closing::Destroy, &zdxEVT_INIT_ALL},
    {"DestroyWhenTheWorkerHasEnded", Closing::Destroy, &zdxEVT_THREAD_COMPLETED_EVENT},
    {"CloseAllWhileTheFirstResultStageWaits", Closing::Sessions, &zdxEVT_INIT_ALL},
    {"CloseAllWhenTheWorkerHasEnded", Closing::Sessions, &zdxEVT_THREAD_COMPLETED_EVENT},
};

} // namespace

class MainFrameClosing : public MainFrame, public ::testing::WithParamInterface<ClosingCase>
{
protected:
    void TearDown() override
    {
        if (frame)
            MainFrame::TearDown();
        SetPromptsClosing(false);
    }

    // A session of mode on files that differ, its comparison started.
    zdxSessionPage* StartSession(zdxSessionPage* page, int mode)
    {
        if (page->GetCompareMode() != mode)
            page->SwitchCompareMode(mode);
        const int panes = mode == 4 ? 3 : 2;
        for (int pane = 1; pane <= panes; ++pane) {
            const std::string path =
                files.File("s" + std::to_string(page->SessionId()) + "-" + std::to_string(pane));
            TempDir::WriteFile(path, "same\nside " + std::to_string(pane) + "\nsame\n");
            page->SetPanePath(pane, path);
        }
        page->StartComparison();
        return page;
    }

    // Runs the user-interface side until each handler has been sent an event of type;
    // those are kept back unhandled, so each worker waits on its own or has ended.
    template <typename Handler>
    bool HoldAt(const std::vector<Handler*>& handlers, const wxEventTypeTag<orvCommandEvent>& type)
    {
        const size_t before = m_held.size();
        for (Handler* handler : handlers)
            handler->Bind(type, [this, handler](orvCommandEvent& event) {
                if (m_releasing) {
                    ++m_handled;
                    event.Skip();
                    return;
                }
                m_held.emplace_back(handler, event.Clone());
            });
        return PumpUntil([&] { return m_held.size() == before + handlers.size(); }, 20);
    }
    // The kept events go back into their handlers' queues.
    void Release()
    {
        m_releasing = true;
        for (auto& [handler, event] : m_held)
            wxQueueEvent(handler, event.release());
    }
    int Handled() const { return m_handled; }

    TempDir files;

private:
    std::vector<std::pair<wxEvtHandler*, std::unique_ptr<wxEvent>>> m_held;
    bool m_releasing = false;
    int m_handled = 0;
};

TEST_P(MainFrameClosing, EverySessionEndsItsWorkerAndHandlesWhatItQueuedBeforeTheWindowGoes)
{
    const ClosingCase& c = GetParam();
    std::vector<zdxSessionPage*> pages = {StartSession(frame->ActiveSessionPage(), 3),
                                          StartSession(frame->NewSession(3), 3),
                                          StartSession(frame->NewSession(4), 4)};
    ASSERT_TRUE(HoldAt(pages, *c.held));
    Release();

    if (c.how == Closing::Sessions) {
        Command(3);
        EXPECT_TRUE(frame->Sessions().empty());
    } else {
        if (c.how == Closing::Window)
            ASSERT_TRUE(frame->Close());
        else
            frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        EXPECT_EQ(ZandolinXFrame::GetInstance(false, false, false), nullptr);
    }
    EXPECT_EQ(Handled(), static_cast<int>(pages.size()));
    EXPECT_TRUE(zdxThread::WaitUntilAllEnded(std::chrono::seconds(10)));
    EXPECT_TRUE(prompts.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, MainFrameClosing, ::testing::ValuesIn(kClosingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new-session command the window finds among the events it handles while it goes opens
// nothing: a session added then would outlive the window it reports to.
TEST_F(MainFrameClosing, ANewSessionCommandHandledWhileTheWindowGoesOpensNoSession)
{
    std::vector<zdxSessionPage*> pages = {StartSession(frame->ActiveSessionPage(), 3),
                                          StartSession(frame->NewSession(3), 3)};
    ASSERT_TRUE(HoldAt(pages, zdxEVT_INIT_ALL));
    wxAuiNotebook* notebook = dynamic_cast<wxAuiNotebook*>(pages.front()->GetParent());
    ASSERT_NE(notebook, nullptr);
    int opened = 0;
    notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [&](wxAuiNotebookEvent& event) {
        event.Skip();
        wxWindow* shown = notebook->GetPage(static_cast<size_t>(event.GetSelection()));
        if (std::find(pages.begin(), pages.end(), shown) == pages.end())
            ++opened;
    });
    Release();
    wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, 30055));

    frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = nullptr;

    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Handled(), static_cast<int>(pages.size()));
    EXPECT_TRUE(zdxThread::WaitUntilAllEnded(std::chrono::seconds(10)));
}

// A worker's question still queued when the window goes is never shown, and the worker
// stops waiting for its answer.
TEST_F(MainFrameClosing, AWorkersQuestionQueuedAsTheWindowGoesIsNotShown)
{
    std::vector<zdxSessionPage*> pages = {StartSession(frame->ActiveSessionPage(), 3)};
    ASSERT_TRUE(HoldAt(pages, zdxEVT_INIT_ALL));
    stSendMessageParams block;
    block.sessionId = pages.front()->SessionId();
    auto worker = std::async(
        std::launch::async, [&] { return frame->ZDX_SendMessage(ZDX_ASK_TO_REPLACE_NEW, &block); });
    ASSERT_TRUE(HoldAt(std::vector<ZandolinXFrame*>{frame}, zdxEVT_ASK_TO_REPLACE_NEW));
    Release();

    frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = nullptr;

    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(worker.get(), 0);
    EXPECT_TRUE(prompts.boxes.empty());
}
