// The manager's window requests reach its windows; a window not built yet tells the
// user so instead of doing nothing.
#include "RemoteWindowsFixture.h"
#include "support/ScriptedPrompts.h"

#include "Net/NetManager.h"
#include "Net/NetThreadFileBased.h"
#include "Net/wx/NetManagerWindows.h"
#include "Net/wx/NetQueueControl.h"
#include "Net/wx/NetTreeControl.h"

#include <wx/panel.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<orv::NetManager> ManagerWithWindows()
{
    auto manager = std::make_unique<orv::NetManager>(
        [](const orv::AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
    manager->SetWindows(std::make_unique<orv::NetManagerWindows>(*manager));
    return manager;
}

struct WindowRequest
{
    const char* name;
    std::function<bool(orv::NetManager&)> show;
};

const WindowRequest kPendingWindows[] = {
    {"open dialog",
     [](orv::NetManager& m) {
         return m.ShowNetOpenDialog(nullptr, orv::NET_SHOW_FILEDLG_DEFAULT);
     }},
    {"save as dialog",
     [](orv::NetManager& m) {
         return m.ShowNetSaveAsDialog(nullptr, "", "", "", "", orv::NET_SHOW_FILEDLG_DEFAULT);
     }},
    {"browser", [](orv::NetManager& m) { return m.ShowNetBrowserDialog(nullptr, "", "", false); }},
};

TEST(NetManagerWindows, AWindowNotBuiltYetSaysSoOnce)
{
    for (const WindowRequest& request : kPendingWindows) {
        SCOPED_TRACE(request.name);
        ScriptedPrompts prompts;
        prompts.AnswerBox(zdxANSWER_OK);
        auto manager = ManagerWithWindows();
        EXPECT_TRUE(request.show(*manager));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_TRUE(prompts.boxes[0].text.Contains("not available yet"));
        manager->ShutDown();
    }
}

TEST(NetManagerWindows, WithoutWindowsNothingIsShown)
{
    ScriptedPrompts prompts;
    orv::NetManager manager(
        [](const orv::AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
    EXPECT_FALSE(manager.ShowNetAccountManager(nullptr, "", false));
    EXPECT_FALSE(manager.ShowNetBrowserDialog(nullptr, "", "", false));
    EXPECT_FALSE(manager.ShowNetOpenDialog(nullptr, orv::NET_SHOW_FILEDLG_DEFAULT));
    EXPECT_EQ(manager.GetNetTreeControl(nullptr, 0, nullptr, nullptr), nullptr);
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace

namespace {

class ManagerControls : public RemoteWindowsFixture
{
protected:
    ManagerControls()
    {
        manager->SetWindows(std::make_unique<orv::NetManagerWindows>(*manager));
        SetAccounts({Account("A", "Alpha")});
    }

    static void Menu(const orv::FileItem&, wxMenu*, void*) {}
};

TEST_F(ManagerControls, OneTreeAndOneQueueServeEveryCallerUntilTheirHostDestroysThem)
{
    auto* panel = new wxPanel(frame);
    int first = 0, second = 0;
    orv::NetTreeControl* tree = manager->GetNetTreeControl(panel, 0, &Menu, &first);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetId(), orv::NetTreeControl::kWindowId);
    EXPECT_EQ(manager->GetNetTreeControl(frame, 1, nullptr, &second), tree);
    EXPECT_EQ(tree->GetParent(), panel);
    orv::NetQueueControl* queue = manager->GetNetQueueControl(panel);
    ASSERT_TRUE(queue);
    EXPECT_EQ(manager->GetNetQueueControl(frame), queue);

    // The host's pane goes with its controls; the next caller gets new ones of its own.
    panel->Destroy();
    wxTheApp->ProcessIdle();
    orv::NetTreeControl* again = manager->GetNetTreeControl(frame, 0, nullptr, nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetParent(), frame);
    orv::NetQueueControl* queueAgain = manager->GetNetQueueControl(frame);
    ASSERT_TRUE(queueAgain);
    EXPECT_EQ(queueAgain->GetParent(), frame);
}

TEST_F(ManagerControls, TheManagersOwnDownloadShowsInTheQueueAndAnotherWindowsDoesNot)
{
    orv::NetQueueControl* queue = manager->GetNetQueueControl(frame);
    ASSERT_TRUE(queue);
    ASSERT_TRUE(manager->OpenFile("/tmp/nowhere", "/pub/file.txt", "A", "own", {}));
    EXPECT_TRUE(ProcessEventsUntil([&] { return queue->FindRow("own") != nullptr; }));

    wxString workerId;
    auto* worker = dynamic_cast<orv::NetThreadFileBased*>(
        manager->GetRegisteredThread("A", "OTHER", workerId, true));
    ASSERT_TRUE(worker);
    worker->FileDownloadStart("/pub", "file.txt", "/tmp/nowhere", "OTHER", "other", {});
    WaitCall("A", "FileDownload");
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(queue->FindRow("other"), nullptr);
    manager->UnregisterThread("A", "OTHER", workerId);
}

} // namespace
