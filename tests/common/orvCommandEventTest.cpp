#include "common/orvCommandEvent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Payload : wxClientData
{
};

// Counts its own deletions.
struct CountedPayload : wxClientData
{
    explicit CountedPayload(int& deletions) : deletions(deletions) {}
    ~CountedPayload() override { ++deletions; }
    int& deletions;
};

} // namespace

// Queueing clones the event: the clone must carry every slot, and travel up to the
// parent window like the toolkit's command events when a handler skips it.
TEST(orvCommandEvent, CloneKeepsThePayloadAndTheEventPropagates)
{
    const wxEventType type = wxNewEventType();
    Payload payload;
    int data = 0;
    orvCommandEvent event(type, 12);
    event.SetClientObject(&payload);
    event.SetClientData(&data);
    event.SetInt(-4);
    event.SetExtraLong(1L << 40);
    event.SetString("path");

    std::unique_ptr<wxEvent> clone(event.Clone());
    auto& copy = static_cast<orvCommandEvent&>(*clone);
    EXPECT_EQ(copy.GetEventType(), type);
    EXPECT_EQ(copy.GetId(), 12);
    EXPECT_EQ(copy.GetClientObject(), &payload);
    EXPECT_EQ(copy.GetClientData(), &data);
    EXPECT_EQ(copy.GetInt(), -4);
    EXPECT_EQ(copy.GetExtraLong(), 1L << 40);
    EXPECT_EQ(copy.GetString(), "path");
    EXPECT_TRUE(copy.IsCommandEvent());
    EXPECT_TRUE(copy.ShouldPropagate());
    copy.SetClientObject(nullptr);
}

// A queued payload is deleted exactly once: by the handler that takes it, or with the
// event when its queue is dropped unprocessed (the window closed first).
TEST(orvCommandEvent, AQueuedClientObjectIsDeletedOnceWhetherTakenOrDropped)
{
    const wxEventTypeTag<orvCommandEvent> type(wxNewEventType());
    int deletions = 0;
    {
        wxEvtHandler handler;
        ASSERT_TRUE(orv::QueueCommandEvent(&handler, type, -1, new CountedPayload(deletions)));
    }
    EXPECT_EQ(deletions, 1) << "dropped with its queue";

    deletions = 0;
    int taken = 0;
    {
        wxEvtHandler handler;
        handler.Bind(type, [&](orvCommandEvent& event) {
            taken += orv::TakeClientObject<CountedPayload>(event) != nullptr;
            EXPECT_EQ(deletions, 1) << "the handler's pointer deletes it";
        });
        ASSERT_TRUE(orv::QueueCommandEvent(&handler, type, -1, new CountedPayload(deletions)));
        handler.ProcessPendingEvents();
    }
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(deletions, 1) << "taken, then never deleted again";
}
