// The manager's window requests reach its windows; a window not built yet tells the
// user so instead of doing nothing.
#include "support/ScriptedPrompts.h"

#include "Net/NetManager.h"
#include "Net/wx/NetManagerWindows.h"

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
