#include "services/zdxFrameRequests.h"

#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "services/zdxFakeLinks.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <thread>

// The frame's refresh handler is bound to its refresh menu command; a request queued
// with the command id as the event type would never reach it.
TEST(zdxFrameRequests, RefreshRequestReachesTheRefreshCommand)
{
    FakeMainFrame frame;
    int refreshes = 0;
    frame.handler.Bind(
        wxEventTypeTag<orvCommandEvent>(FakeMainFrame::MenuCommandType()),
        [&](orvCommandEvent&) { ++refreshes; }, zdxREFRESH_COMMAND_ID);
    std::thread worker([&] { EXPECT_TRUE(SendRefreshMessage(&frame)); });
    worker.join();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(SendRefreshMessage(nullptr));
}

TEST(zdxFrameRequests, UpdateMessageIsHandledAtOnceByTheActiveWindow)
{
    FakeMainFrame frame;
    FakeCompareWindow window;
    stORVSendMessageParams record;
    stORVSendMessageParams* seen = nullptr;
    window.handler.Bind(zdxEVT_UPDATE_FRAME, [&](orvCommandEvent& event) {
        seen = static_cast<stORVSendMessageParams*>(event.GetClientData());
    });
    EXPECT_FALSE(SendUpdateMessageToActiveFrame(&frame, &record));
    EXPECT_EQ(seen, nullptr);

    frame.Activate(&window, 1);
    EXPECT_TRUE(SendUpdateMessageToActiveFrame(&frame, &record));
    EXPECT_EQ(seen, &record) << "processed before the call returned";
    EXPECT_FALSE(SendUpdateMessageToActiveFrame(nullptr, &record));
}

TEST(zdxFrameRequests, StopGoesToTheActiveWindowOrToNone)
{
    FakeMainFrame frame;
    FakeCompareWindow window;
    EXPECT_TRUE(OnStop(&frame));
    frame.Activate(&window, 1);
    EXPECT_TRUE(OnStop(&frame));
    ASSERT_EQ(frame.stopped.size(), 2u);
    EXPECT_EQ(frame.stopped[0], nullptr);
    EXPECT_EQ(frame.stopped[1], &window);
    EXPECT_FALSE(OnStop(nullptr));
}
