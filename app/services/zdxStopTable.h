// The progress and stop table: per session, whether a stop has been requested and
// how many operations with a progress object are running. Stop requests are not sent
// to workers; workers poll this table through their zdxProgress. The application
// object owns one table for the whole program.
//
// Locking: m_mutex guards m_list; every operation runs entirely under it on the
// caller's thread, so the table may be used from any thread.
#pragma once

#include "services/zdxList.h"

#include <cstdint>
#include <mutex>

// One entry of the table, and also the request record that reaches it.
struct stPrgrsStartStopParams
{
    enum Operation : std::uint8_t
    {
        UPDATE = 0,
        QUERY = 1,
        REMOVE = 2
    };
    enum UpdateKind : std::uint8_t
    {
        ONE_MORE = 0,       // one more running operation
        ONE_FEWER = 1,      // one fewer
        STOP_REQUESTED = 2, // a stop has been requested
        STOP_CLEARED = 3    // the stop request is cleared
    };

    int sessionId = 0;
    std::uint8_t operation = UPDATE;
    std::uint8_t updateKind = ONE_MORE;
    int stopFlag = 0;              // 1 when a stop has been requested for the session
    std::int64_t runningCount = 0; // may go below 0; the next increment restarts at 0
    bool found = false;            // answer of a query
};

class zdxStopTable
{
public:
    zdxStopTable() = default;
    zdxStopTable(const zdxStopTable&) = delete;
    zdxStopTable& operator=(const zdxStopTable&) = delete;

    // The table operation itself, as the request's operation and kind say. A query of
    // an unknown session answers found false, running count 0 and stop flag 1.
    void UpdateProgressesSSList(stPrgrsStartStopParams* request);

    // Presets *stopped to 1 and *running to 0; with an entry stores its stop flag and
    // count, sets *anyStopped when stopped (else leaves it) and returns true; without
    // one *stopped becomes 0 and the result is false. Each pointer may be null.
    bool GetStoppedCounterData(int sessionId, int* stopped, std::int64_t* running,
                               bool* anyStopped);
    // A nonzero stop requests a stop; 0 clears the request.
    void SetProgressStopData(int sessionId, int stop);
    // A nonzero start counts one more running operation, 0 one fewer.
    void SetProgressCounterData(int sessionId, int start);
    void RemoveProgressBySession(int sessionId);

    // A new progress object's start in one step: when no operation of the session is
    // running, the stale stop request is cleared; then one more is counted. Done under
    // one lock so a stop requested meanwhile by another thread is never cleared.
    void StartOperation(int sessionId);
    // True unless the session has an entry with its stop flag set.
    bool MayContinue(int sessionId);

private:
    void Apply(stPrgrsStartStopParams& request);
    void Update(stPrgrsStartStopParams& request, __zdxNode position);
    __zdxNode FindSession(int sessionId) const;
    static stPrgrsStartStopParams Request(int sessionId, std::uint8_t operation,
                                          std::uint8_t kind = stPrgrsStartStopParams::ONE_MORE);

    std::mutex m_mutex;
    zdxList<stPrgrsStartStopParams> m_list;
};
