/*
 * Runs real threads and checks the start and end events they queue to a handler. The events are
 * delivered by the event loop of the testing thread, so a test creates, runs and joins the thread,
 * then pumps events until both have arrived. The payload's copy, assignment and swap are tested
 * apart, with no thread running.
 */
#include "common/orvRegisteredThread.h"

#include "common/CommonEvents.h"
#include "common/orvCommandEvent.h"
#include "support/ConsoleEventLoop.h"
#include "support/ThreadJoin.h"

#include <gtest/gtest.h>

namespace {

// Keeps the payload by value, so it can be checked after the handler has returned.
struct Announcement
{
    int eventId;
    orv::THREAD_EVENT payload;
};

// Handlers bound with the base command event the threads queue. Made on use: the
// type's value is only known once the library's initialiser has run.
wxEventTypeTag<orvCommandEvent> ThreadEventTag()
{
    return wxEventTypeTag<orvCommandEvent>(orvEVT_THREAD_EVENT);
}

} // namespace

TEST(orvRegisteredThread, AnnouncesItsStartAndItsEnd)
{
    wxEvtHandler manager;
    std::vector<Announcement> seen;
    manager.Bind(ThreadEventTag(), [&](orvCommandEvent& event) {
        auto payload = orv::TakeClientObject<orv::THREAD_EVENT>(event);
        // A failed ASSERT leaves just this lambda, not the test; seen then stays short and the
        // wait below fails.
        ASSERT_TRUE(payload);
        seen.push_back({event.GetId(), *payload});
    });

    // Joinable, because a detached wxThread deletes itself when it ends and the checks below still
    // read the object.
    orv::orvRegisteredThread thread(&manager, 7, wxTHREAD_JOINABLE);
    ASSERT_EQ(thread.Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(thread.Run(), wxTHREAD_NO_ERROR);
    ASSERT_TRUE(JoinWithin(thread));
    ASSERT_TRUE(ProcessEventsUntil([&] { return seen.size() == 2; })) << seen.size();

    EXPECT_EQ(thread.GetId(), 7);
    EXPECT_EQ(thread.GetEventHandler(), &manager);
    // A UUID in text form has 32 hexadecimal digits and 4 hyphens, 36 characters.
    EXPECT_EQ(thread.GetUUID().length(), 36u);
    const int ids[] = {orv::ORV_THREAD_STARTED, orv::ORV_THREAD_EXITED};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(seen[i].eventId, ids[i]);
        EXPECT_EQ(seen[i].payload.m_nEventId, ids[i]);
        EXPECT_EQ(seen[i].payload.m_pThread, &thread);
        EXPECT_EQ(seen[i].payload.m_sUUID, thread.GetUUID());
        EXPECT_EQ(seen[i].payload.m_nId, 7);
    }
}

TEST(orvRegisteredThread, WithoutHandlerAnnouncesNothingAndEachThreadHasItsOwnUuid)
{
    orv::orvRegisteredThread first(nullptr, 1, wxTHREAD_JOINABLE);
    orv::orvRegisteredThread second(nullptr, 1, wxTHREAD_JOINABLE);
    // Both threads were given id 1, so the UUID is what tells them apart, even before they run.
    EXPECT_NE(first.GetUUID(), second.GetUUID());
    ASSERT_EQ(first.Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(first.Run(), wxTHREAD_NO_ERROR);
    EXPECT_TRUE(JoinWithin(first)); // the sanitizer build reports a payload made for nobody
    ASSERT_EQ(second.Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(second.Run(), wxTHREAD_NO_ERROR);
    EXPECT_TRUE(JoinWithin(second));
}

TEST(orvRegisteredThread, PayloadCopiesAssignsAndSwaps)
{
    int marker = 0;
    // Serves as a recognisable non-null address; the test compares it and never dereferences it.
    auto* thread = reinterpret_cast<orv::orvRegisteredThread*>(&marker);
    orv::THREAD_EVENT started(thread, "U1", 3, orv::ORV_THREAD_STARTED);
    orv::THREAD_EVENT copy(started);
    EXPECT_EQ(copy.m_pThread, thread);
    EXPECT_EQ(copy.m_sUUID, "U1");
    EXPECT_EQ(copy.m_nId, 3);
    EXPECT_EQ(copy.m_nEventId, orv::ORV_THREAD_STARTED);

    orv::THREAD_EVENT exited(nullptr, "U2", 4, orv::ORV_THREAD_EXITED);
    copy = exited;
    EXPECT_EQ(copy.m_sUUID, "U2");
    EXPECT_EQ(copy.m_pThread, nullptr);
    EXPECT_EQ(copy.m_nId, 4);

    // By now copy holds U2 from the assignment and started still holds U1, so the swap must
    // exchange them.
    copy.Swap(started);
    EXPECT_EQ(copy.m_sUUID, "U1");
    EXPECT_EQ(started.m_sUUID, "U2");
    EXPECT_EQ(started.m_nEventId, orv::ORV_THREAD_EXITED);
}
