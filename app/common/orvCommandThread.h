// A registered thread with a queue of commands that it executes one after another,
// with abort by operation id and an event per command. A subclass supplies the work,
// either by overriding ExecuteCommand or by setting an executor.
//
// Life: the constructor creates the toolkit thread; the owner calls Run. The loop idles
// in 10 ms sleeps until Stop, which drops the queued commands and ends the loop after
// the running one. The owner must keep the thread object (and the event handler) alive
// until the loop has ended: Stop, then wait for the thread (joinable) or for its exit
// event (detached). Commands still queued when the object goes are deleted, not run.
//
// Locking: the recursive critical section guards the queue, the current command, the
// executor and the three flags. It is never held while a command executes, so Abort,
// IsBusy and the index queries answer while a command runs. The current command is
// cleared under the section before it is deleted, so readers never copy a deleted one.
#pragma once

#include "common/ThreadCommand.h"
#include "common/ThreadCommandParams.h"
#include "common/orvRegisteredThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <wx/thread.h>

namespace orv {

class ThreadCommandTarget;

// Event ids of orvEVT_THREAD_EVENT posted for commands, carrying a copy of the
// command in a ThreadCommandEventData.
enum
{
    ORV_COMMAND_STARTED = 10002,
    ORV_COMMAND_FINISHED = 10003,
    ORV_COMMAND_REMOVED = 10004 // taken out of the queue without running
};

class orvCommandThread : public orvRegisteredThread
{
public:
    orvCommandThread(wxEvtHandler* handler, int id, wxThreadKind kind);
    ~orvCommandThread() override;

    virtual void Stop();
    // Aborts the running command of that operation through the executor, or else
    // removes the first queued command of it. Raises the abort flag in any case.
    virtual void Abort(const wxString& operationId);
    // Removes every queued command, raises the abort flag and aborts the running one.
    virtual void AbortAll();
    // Default: hands the command to the executor, if any.
    virtual void ExecuteCommand(ThreadCommandParams* command);

    // Takes ownership; resumes a paused thread.
    void PushCommand(ThreadCommandParams* command);
    // The head of the queue (the caller owns it), null when empty.
    ThreadCommandParams* PopCommand();
    void ForceResume();

    bool IsBusy() const;
    bool IsExecutingLongCommand() const;
    bool GetAbort() const;
    // The running command has the id (only with an executor), or a queued one has.
    bool IsOperationRunning(const wxString& operationId) const;

    size_t GetCommandQueueLength() const;
    wxString GetOperationAtIndex(unsigned index) const;                // "" out of range
    const ThreadCommand* GetCommandAtIndex(unsigned index) const;      // null out of range
    ThreadCommandParams GetCommandParamsAtIndex(unsigned index) const; // empty out of range
    const ThreadCommand* GetCurrentCommand() const; // ThreadIdleCmd between commands
    ThreadCommandParams GetCurrentCommandParams() const;
    // "" between commands and while the idle or exit command is current.
    wxString GetCurrentOperationId() const;

    // For commands that must wait for another thread; the base does not use them.
    wxMutex& GetMutex() { return m_mutex; }
    wxCondition& GetCondition() { return m_condition; }
    std::recursive_mutex& GetCriticalSection() const { return m_section; }

protected:
    ExitCode Entry() override;
    void SetCommandTarget(ThreadCommandTarget* target);
    // Set by the executing command itself; cleared after every command.
    void SetExecutingLongCommand(bool longCommand);

private:
    void RunCommand(ThreadCommandParams* command);
    void SetCurrent(ThreadCommandParams* command);
    void PostCommandEvent(int eventId, const ThreadCommandParams& command);
    const ThreadCommandParams* QueuedAt(unsigned index) const;

    wxMutex m_mutex;
    wxCondition m_condition;
    mutable std::recursive_mutex m_section;
    ThreadCommandParams* m_pCurrent = nullptr;
    std::deque<ThreadCommandParams*> m_queue; // owned
    ThreadCommandTarget* m_pTarget = nullptr;
    std::atomic<bool> m_bAbort{false};
    std::atomic<bool> m_bBusy{false};
    std::atomic<bool> m_bLongCommand{false};
};

} // namespace orv
