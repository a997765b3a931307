/*
 * Keeps one list entry per session and reads or changes it through request records. Most public
 * calls build a request and pass it to UpdateProgressesSSList, which takes the lock and hands it
 * to Apply; StartOperation instead holds the lock itself across several Apply steps. Answers come
 * back in the request's own fields, so callers read them from a local copy after the lock is
 * released.
 */
#include "services/zdxStopTable.h"

void zdxStopTable::UpdateProgressesSSList(stPrgrsStartStopParams* request)
{
    if (!request)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    Apply(*request);
}

// The caller must hold m_mutex. The position found here is good only while that lock lasts, since
// another thread could otherwise remove the entry.
void zdxStopTable::Apply(stPrgrsStartStopParams& request)
{
    __zdxNode position = FindSession(request.sessionId);
    switch (request.operation) {
    case stPrgrsStartStopParams::REMOVE:
        m_list.RemoveAt(position);
        break;
    case stPrgrsStartStopParams::QUERY:
        request.found = position != nullptr;
        // Read found together with stopFlag: an unknown session answers 1 here, yet MayContinue
        // lets it go on because found is false.
        request.stopFlag = position ? m_list.ElementAt(position).stopFlag : 1;
        request.runningCount = position ? m_list.ElementAt(position).runningCount : 0;
        break;
    case stPrgrsStartStopParams::UPDATE:
        Update(request, position);
        break;
    default:
        request.found = false;
        break;
    }
}

// Works on a copy and writes it back at the end. A session met for the first time gets a new
// entry, even when the request only clears a stop.
void zdxStopTable::Update(stPrgrsStartStopParams& request, __zdxNode position)
{
    stPrgrsStartStopParams entry;
    if (position)
        entry = m_list.ElementAt(position);
    else
        entry.sessionId = request.sessionId;

    switch (request.updateKind) {
    case stPrgrsStartStopParams::ONE_MORE:
        // A count of -1 becomes 0 and then 1, so surplus decrements do not swallow a later start.
        if (entry.runningCount < 0)
            entry.runningCount = 0;
        ++entry.runningCount;
        break;
    case stPrgrsStartStopParams::ONE_FEWER:
        --entry.runningCount;
        break;
    case stPrgrsStartStopParams::STOP_REQUESTED:
    case stPrgrsStartStopParams::STOP_CLEARED:
        entry.stopFlag = request.updateKind == stPrgrsStartStopParams::STOP_REQUESTED ? 1 : 0;
        // Of the update kinds, only the two stop kinds hand the current count back in the request.
        request.runningCount = entry.runningCount;
        break;
    default:
        break;
    }

    if (position)
        m_list.SetAt(position, entry);
    else
        m_list.AddTail(entry);
}

__zdxNode zdxStopTable::FindSession(int sessionId) const
{
    for (__zdxNode position = m_list.HeadPosition(); position;
         position = m_list.NextPosition(position)) {
        if (m_list.ElementAt(position).sessionId == sessionId)
            return position;
    }
    return nullptr;
}

stPrgrsStartStopParams zdxStopTable::Request(int sessionId, std::uint8_t operation,
                                             std::uint8_t kind)
{
    stPrgrsStartStopParams request;
    request.sessionId = sessionId;
    request.operation = operation;
    request.updateKind = kind;
    return request;
}

bool zdxStopTable::GetStoppedCounterData(int sessionId, int* stopped, std::int64_t* running,
                                         bool* anyStopped)
{
    if (stopped)
        *stopped = 1;
    if (running)
        *running = 0;
    stPrgrsStartStopParams query = Request(sessionId, stPrgrsStartStopParams::QUERY);
    UpdateProgressesSSList(&query);
    if (!query.found) {
        if (stopped)
            *stopped = 0;
        return false;
    }
    if (stopped)
        *stopped = query.stopFlag;
    if (running)
        *running = query.runningCount;
    // Written only on a stop, so one flag can be passed along for several sessions to learn
    // whether at least one is stopped.
    if (anyStopped && query.stopFlag)
        *anyStopped = true;
    return true;
}

void zdxStopTable::SetProgressStopData(int sessionId, int stop)
{
    stPrgrsStartStopParams update = Request(sessionId, stPrgrsStartStopParams::UPDATE,
                                            stop ? stPrgrsStartStopParams::STOP_REQUESTED
                                                 : stPrgrsStartStopParams::STOP_CLEARED);
    UpdateProgressesSSList(&update);
}

void zdxStopTable::SetProgressCounterData(int sessionId, int start)
{
    stPrgrsStartStopParams update =
        Request(sessionId, stPrgrsStartStopParams::UPDATE,
                start ? stPrgrsStartStopParams::ONE_MORE : stPrgrsStartStopParams::ONE_FEWER);
    UpdateProgressesSSList(&update);
}

void zdxStopTable::RemoveProgressBySession(int sessionId)
{
    stPrgrsStartStopParams remove = Request(sessionId, stPrgrsStartStopParams::REMOVE);
    UpdateProgressesSSList(&remove);
}

void zdxStopTable::StartOperation(int sessionId)
{
    // m_mutex is not recursive: UpdateProgressesSSList would lock it a second time, so the steps
    // go to Apply directly.
    std::lock_guard<std::mutex> lock(m_mutex);
    stPrgrsStartStopParams query = Request(sessionId, stPrgrsStartStopParams::QUERY);
    Apply(query);
    // An entry with count 0 and stop flag 1 ends as count 1, flag 0. With count 2 and flag 1 it
    // ends as count 3, and the stop holds for the new operation too.
    if (query.runningCount < 1) {
        stPrgrsStartStopParams clear = Request(sessionId, stPrgrsStartStopParams::UPDATE,
                                               stPrgrsStartStopParams::STOP_CLEARED);
        Apply(clear);
    }
    stPrgrsStartStopParams count =
        Request(sessionId, stPrgrsStartStopParams::UPDATE, stPrgrsStartStopParams::ONE_MORE);
    Apply(count);
}

bool zdxStopTable::MayContinue(int sessionId)
{
    stPrgrsStartStopParams query = Request(sessionId, stPrgrsStartStopParams::QUERY);
    UpdateProgressesSSList(&query);
    return !(query.found && query.stopFlag);
}
