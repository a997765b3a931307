// Which of an account's workers the registry hands out.
#include "Net/FakeNetProtocol.h"
#include "Net/NetEventRecorder.h"
#include "Net/NetWorkerFixture.h"

#include "Net/workers/NetEventRelay.h"
#include "Net/workers/NetWorkerRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Requests made together must not all land on the worker that took the first one
// and has not started it yet: a worker with a command queued is passed over while
// another has none.
TEST(NetWorkerRegistry, AWorkerWithACommandQueuedIsPassedOverForOneWithNone)
{
    NetEventRecorder recorder;
    auto relay = std::make_shared<orv::NetEventRelay>(&recorder);
    auto control = std::make_shared<FakeProtocolControl>();
    // Never run, so what is queued stays queued.
    std::unique_ptr<TestWorker> first(new TestWorker(FakeNetProtocol::Make(control), relay));
    std::unique_ptr<TestWorker> second(new TestWorker(FakeNetProtocol::Make(control), relay));
    orv::NetWorkerRegistry registry;
    registry.Add("A", first.get());
    registry.Add("A", second.get());
    TestWorker* queuedOn = static_cast<TestWorker*>(registry.Choose("A"));
    TestWorker* other = queuedOn == first.get() ? second.get() : first.get();
    ASSERT_TRUE(queuedOn->StatusStart("k", "op"));
    EXPECT_EQ(other, registry.Choose("A"));
    ASSERT_TRUE(other->StatusStart("k", "op2"));
    // Both have one: either will do, none is refused.
    EXPECT_NE(nullptr, registry.Choose("A"));
    registry.Remove(first->GetUUID());
    registry.Remove(second->GetUUID());
    relay->Detach();
}

// A window keeps its worker for its own commands: while another free worker of the
// account has fewer users, a new request goes there, so the window never finds its
// worker busy with a command it did not give (and never aborts it at its close).
TEST(NetWorkerRegistry, AFreeWorkerWithFewerUsersIsChosenBeforeAWindowsOwn)
{
    NetEventRecorder recorder;
    auto relay = std::make_shared<orv::NetEventRelay>(&recorder);
    auto control = std::make_shared<FakeProtocolControl>();
    std::unique_ptr<TestWorker> windows(new TestWorker(FakeNetProtocol::Make(control), relay));
    std::unique_ptr<TestWorker> held(new TestWorker(FakeNetProtocol::Make(control), relay));
    orv::NetWorkerRegistry registry;
    registry.Add("A", windows.get());
    registry.Add("A", held.get());
    // A hold on each, and on the other a request's user too: holds never count, so the
    // window's worker still counts as the more shared.
    registry.AddUser(windows->GetUUID(), "dialog");
    registry.AddUser(windows->GetUUID(), "hold 1", orv::WorkerUserKind::Hold);
    registry.AddUser(held->GetUUID(), "hold 2", orv::WorkerUserKind::Hold);
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(held.get(), registry.Choose("A"));
    // Once the other is queued up, sharing the window's worker beats refusing.
    ASSERT_TRUE(held->StatusStart("k", "op"));
    EXPECT_EQ(windows.get(), registry.Choose("A"));
    registry.Remove(windows->GetUUID());
    registry.Remove(held->GetUUID());
    relay->Detach();
}

} // namespace
