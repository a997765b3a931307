// The worker thread of one remote connection. It owns one protocol object and a queue
// of command records, runs the commands one at a time in queue order and reports each
// outcome as a protocol event to its event handler (the manager). Callers on any
// thread queue commands (the builders of NetThreadFileBased) and return at once; a
// worker never touches a window.
//
// Life: made detached; the owner calls Run, and the toolkit deletes the object after
// its body. Stop drops the queued commands, aborts the running one (its protocol stops
// at its next progress call, a question it waits on ends) and ends the loop. The
// protocol object is destroyed at the end of the body, before the exit event, so
// nothing of the worker posts after that event. The worker shares the ownership of its
// event handler, which therefore outlives every event the worker or its protocol posts.
//
// Locks:
// - m_section (recursive) guards the queue, the protocol pointer as other threads see
//   it, the protocol's command identity and its account settings. It is never held
//   while a command runs, so callers wait only for queue operations.
// - the abort, busy and long-command flags are atomic; they change under m_section.
// - m_queued wakes the idle loop: notified and waited on under m_section, so a command
//   pushed while the loop checks the queue is never missed.
// - the prompts keep their own lock (NetWorkerPrompts).
#pragma once

#include "Net/accounts/AccountSettings.h"
#include "Net/workers/NetThreadCommandParams.h"
#include "Net/workers/NetWorkerPrompts.h"
#include "common/orvRegisteredThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace orv {

class NetProtocol;

class NetThread : public orvRegisteredThread
{
public:
    NetThread(std::unique_ptr<NetProtocol> protocol, std::shared_ptr<wxEvtHandler> handler);
    ~NetThread() override = 0;

    // Resumes a paused worker, drops the queue, aborts the running command and queues
    // the stop command.
    virtual void Stop();
    // Aborts the running command of that operation, or else removes the first queued
    // command of it and posts an abort notice (13016) for it.
    virtual void Abort(const wxString& operationId);
    // Removes every queued command (no events) and aborts the running one.
    virtual void AbortAll();
    // As AbortAll, for the commands of that requester only: a worker may be shared, and
    // the others' commands go on.
    void AbortOf(const wxString& handlerName);
    // IsBusy with a command of that requester.
    bool IsBusyFor(const wxString& handlerName) const;
    // Runs one dispatched command on the worker thread and posts its answer.
    virtual void ExecuteCommand(NET_THREAD_COMMAND_PARAMS* command) = 0;
    // Null once the body has ended.
    virtual NetProtocol* GetProtocol() const { return m_protocol.get(); }

    // Takes ownership.
    void PushCommand(NET_THREAD_COMMAND_PARAMS* command);

    bool IsOperationRunning(const wxString& operationId) const;
    bool IsBusy() const { return m_busy; }
    bool IsExecutingLongCommand() const { return m_longCommand; }
    bool GetAbort() const { return m_abort; }
    size_t GetCommandQueueLength() const;

    // Queued, so they take effect after the commands queued before them.
    void SetAccountData(const AccountSettings& settings);
    void SetAccountSetting(const wxString& key, const wxString& value);

    std::recursive_mutex& GetCriticalSection() const { return m_section; }

protected:
    ExitCode Entry() override;
    void SetExecutingLongCommand();
    // What the protocol object asks the person through.
    ProtocolPrompts& GetPrompts() { return m_prompts; }

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    // Takes the front command; for a dispatched one it publishes the command's identity
    // under the same hold, so an abort never falls between the two.
    std::unique_ptr<NET_THREAD_COMMAND_PARAMS> TakeCommand();
    // False when the loop ends.
    bool RunOnePass();
    // Returns once a command is queued, or after a while so a deletion is noticed.
    void WaitForCommand();
    void RunDispatched(NET_THREAD_COMMAND_PARAMS* command);
    void AbortRunning();
    void PostAbortNotice(const NET_THREAD_COMMAND_PARAMS& command);
    void DestroyProtocol();

    const std::shared_ptr<wxEvtHandler> m_handler;
    mutable std::recursive_mutex m_section;
    std::unique_ptr<NetProtocol> m_protocol;
    NetWorkerPrompts m_prompts;
    std::deque<NET_THREAD_COMMAND_PARAMS*> m_queue; // owned; the front runs next
    std::condition_variable_any m_queued;           // notified under m_section
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_longCommand{false};
};

} // namespace orv
