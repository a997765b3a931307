#include "common/orvCommandEvent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Payload : wxClientData
{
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
