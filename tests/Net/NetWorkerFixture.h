// A worker over the fake protocol, started for one test and stopped after it. Its
// events reach the recorder through a relay that the test detaches at the end, so a
// worker that outlives a failed test posts nowhere.
#pragma once

#include "FakeNetProtocol.h"
#include "NetEventRecorder.h"

#include "Net/workers/NetEventRelay.h"
#include "Net/workers/NetThreadFileBased.h"

#include <gtest/gtest.h>

class TestWorker : public orv::NetThreadFileBased
{
public:
    using orv::NetThreadFileBased::NetThreadFileBased;
    orv::ProtocolPrompts& Prompts() { return GetPrompts(); }
};

class NetWorkerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        worker = new TestWorker(FakeNetProtocol::Make(control), relay);
        workerId = worker->GetUUID();
        control->prompts = &worker->Prompts();
        ASSERT_EQ(wxTHREAD_NO_ERROR, worker->Run());
    }

    void TearDown() override
    {
        if (!ended) {
            control->Release();
            StopAndWait();
        }
        relay->Detach();
        // The worker lets its relay go last of all; after that it touches nothing of ours.
        ProcessEventsUntil([&] { return relay.use_count() == 1; });
    }

    // The worker is gone once this answers true.
    bool StopAndWait()
    {
        worker->Stop();
        ended = recorder.WaitThreadEvent(orv::ORV_THREAD_EXITED, workerId);
        return ended;
    }

    // The answer to the operation, once it came.
    std::shared_ptr<orv::NetEventData> AnswerTo(const wxString& operationId, int id)
    {
        std::shared_ptr<orv::NetEventData> found;
        ProcessEventsUntil([&] {
            for (const RecordedEvent& event : recorder.Protocol(id))
                if (event.data && event.data->operationId == operationId)
                    found = event.data;
            return found != nullptr;
        });
        return found;
    }

    NetEventRecorder recorder;
    std::shared_ptr<orv::NetEventRelay> relay = std::make_shared<orv::NetEventRelay>(&recorder);
    std::shared_ptr<FakeProtocolControl> control = std::make_shared<FakeProtocolControl>();
    TestWorker* worker = nullptr;
    wxString workerId;
    bool ended = false;
};
