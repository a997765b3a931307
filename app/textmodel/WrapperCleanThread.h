// The clean-up task: releasing a result line table on a task thread of its own.
//
// Counter protocol: the creator increments g_iCleanTreadsCounter before it starts a
// clean-up thread and decrements it again when the thread cannot be created or run
// (then frees the items itself); the task decrements it when it ends. The application
// waits at exit until the counter is no longer positive. Every access is atomic.
#pragma once

#include "services/zdxThreadTask.h"

#include <atomic>

struct LineTableItem;

// Clean-up tasks not yet finished.
extern std::atomic<int> g_iCleanTreadsCounter;

// Heap request of a clean-up task; the task deletes it. The task thread (code
// ZDX_TASK_CLEAN_LINE_TABLE) takes it as a zdxThreadTask*.
struct stWrapperCleanRequest : zdxThreadTask
{
    void Run(zdxTaskHost& host) override;

    LineTableItem* first = nullptr; // the chain to free; may be null
    int side = 0;                   // side index; 2 keeps the text buffers
};

// Frees the request's chain, decrements the counter (also for an empty chain) and
// deletes the request. A null request does nothing. Returns 0.
long WrapperCleanThread(zdxTaskHost& host, void* request);

// Starts a clean-up task that frees the chain from first (the table of side) on a task
// thread of its own, counted as the protocol above says. False, with the counter as it
// was, when no thread could be started: the caller then frees the chain itself.
bool StartLineTableCleanup(LineTableItem* first, int side);
