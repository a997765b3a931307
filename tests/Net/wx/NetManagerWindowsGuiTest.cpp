// The manager's window requests reach its windows; without windows nothing is shown.
#include "RemoteWindowsFixture.h"
#include "support/ScriptedPrompts.h"

#include "Net/manager/NetManager.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/NetManagerWindows.h"
#include "Net/wx/NetQueueControl.h"
#include "Net/wx/NetTreeControl.h"

#include <wx/panel.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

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
