/*
 * Checks that the two custom event types are registered, differ from each other and reach only the
 * handlers bound to them.
 */
#include "common/CommonEvents.h"

#include <gtest/gtest.h>

TEST(CommonEventsTest, TypesAreFreshAndDistinct)
{
    const wxEventType threadEvent = orvEVT_THREAD_EVENT;
    const wxEventType dialogEvent = orvEVT_DIALOG;
    EXPECT_NE(wxEVT_NULL, threadEvent);
    EXPECT_NE(wxEVT_NULL, dialogEvent);
    EXPECT_NE(threadEvent, dialogEvent);
}

TEST(CommonEventsTest, HandlersReceiveOnlyTheirOwnType)
{
    wxEvtHandler handler;
    int threadEvents = 0, dialogEvents = 0;
    handler.Bind(orvEVT_THREAD_EVENT, [&](orvCommandEvent& event) {
        EXPECT_EQ(10001, event.GetId());
        ++threadEvents;
    });
    handler.Bind(orvEVT_DIALOG, [&](orvCommandEvent&) { ++dialogEvents; });
    orvCommandEvent started(orvEVT_THREAD_EVENT, 10001);
    // Handlers run inside this call, so the counters can be read right after it without an event
    // loop.
    handler.ProcessEvent(started);
    EXPECT_EQ(1, threadEvents);
    EXPECT_EQ(0, dialogEvents);
}
