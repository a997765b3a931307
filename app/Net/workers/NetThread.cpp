/*
 * Runs queued commands one at a time on a detached thread. The loop takes the front record,
 * handles settings and stop itself and hands the other codes to ExecuteCommand. Taking such a
 * command marks the worker busy, clears the abort state and publishes the command's identity in
 * one hold of m_section. Abort and AbortOf compare against that identity under the same lock, so
 * they find a command either still queued or already running, never in between.
 */
#include "Net/workers/NetThread.h"

#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/protocols/NetProtocol.h"
#include "Net/workers/NetAccountId.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace orv {

namespace {

// The commands the loop runs itself; every other one goes to ExecuteCommand.
bool RunsInLoop(int code)
{
    // NetCommandNone is listed so that a record with that code leaves the busy flag, the abort
    // flag and the published identity alone.
    return code == NetCommandNone || code == NetCommandSetAccountData ||
           code == NetCommandSetAccountSetting || code == NetCommandStop;
}

NET_THREAD_COMMAND_PARAMS* NewWorkerCommand(NetCommand code)
{
    auto* command = new NET_THREAD_COMMAND_PARAMS;
    command->code = code;
    return command;
}

} // namespace

// The base is built first, so handler.get() is read before the move. m_prompts is built from
// m_handler and *m_protocol: the protocol must not be null, and both members must stay declared
// before m_prompts.
NetThread::NetThread(std::unique_ptr<NetProtocol> protocol, std::shared_ptr<wxEvtHandler> handler)
    : orvRegisteredThread(handler.get(), -1, wxTHREAD_DETACHED), m_handler(std::move(handler)),
      m_protocol(std::move(protocol)), m_prompts(m_handler.get(), *m_protocol)
{
}

NetThread::~NetThread()
{
    Lock lock(m_section);
    // Commands pushed behind the stop command are never taken by the loop, so they are freed here.
    for (NET_THREAD_COMMAND_PARAMS* command : m_queue)
        delete command;
    m_queue.clear();
}

wxThread::ExitCode NetThread::Entry()
{
    orvRegisteredThread::Entry();
    while (!TestDestroy() && RunOnePass()) {
    }
    DestroyProtocol();
    return nullptr;
}

bool NetThread::RunOnePass()
{
    std::unique_ptr<NET_THREAD_COMMAND_PARAMS> command = TakeCommand();
    const int code = command ? command->code : NetCommandNone;
    switch (code) {
    // An empty queue and a record with this code both end here; either way the pass waits for the
    // next command.
    case NetCommandNone:
        WaitForCommand();
        return true;
    case NetCommandSetAccountData: {
        // Callers' threads read the account under this lock while they build a request's URL, so
        // it may change only while the lock is held.
        Lock lock(m_section);
        m_protocol->SetAccountData(command->settings);
        return true;
    }
    case NetCommandSetAccountSetting: {
        Lock lock(m_section);
        m_protocol->SetAccountSetting(command->settingKey, command->settingValue);
        return true;
    }
    case NetCommandStop:
        return false;
    default:
        // The record is freed when this pass returns, so ExecuteCommand may change it but must
        // neither delete nor keep it.
        RunDispatched(command.get());
        return true;
    }
}

std::unique_ptr<NET_THREAD_COMMAND_PARAMS> NetThread::TakeCommand()
{
    Lock lock(m_section);
    if (m_queue.empty())
        return nullptr;
    std::unique_ptr<NET_THREAD_COMMAND_PARAMS> command(m_queue.front());
    m_queue.pop_front();
    if (!RunsInLoop(command->code)) {
        // An abort meant for an earlier command must not stop this one. The reset happens before
        // the lock is released, so an abort that comes later counts for this command.
        m_abort = false;
        m_busy = true;
        m_protocol->ClearAbort();
        m_protocol->SetCommandIdentity(command->handlerName, command->operationId, GetUUID());
    }
    return command;
}

void NetThread::WaitForCommand()
{
    // The queue is checked under the same hold the wait releases, so a command pushed
    // in between still wakes it; the time-out keeps a deletion request noticed.
    std::unique_lock<std::recursive_mutex> lock(m_section);
    // The wait releases one hold of the recursive mutex. Calling this with m_section already held
    // would keep other threads from pushing while it sleeps.
    m_queued.wait_for(lock, std::chrono::milliseconds(100), [this] { return !m_queue.empty(); });
}

void NetThread::RunDispatched(NET_THREAD_COMMAND_PARAMS* command)
{
    ExecuteCommand(command);
    // The flags fall only after ExecuteCommand has returned, so the worker still counts as busy
    // while the answer is being made and posted.
    Lock lock(m_section);
    m_busy = false;
    m_longCommand = false;
}

void NetThread::SetExecutingLongCommand()
{
    Lock lock(m_section);
    m_longCommand = true;
}

void NetThread::DestroyProtocol()
{
    std::unique_ptr<NetProtocol> protocol;
    {
        Lock lock(m_section);
        protocol = std::move(m_protocol);
    }
    // Closing the connection may take a while; nobody waits for it under the lock.
    protocol.reset();
}

void NetThread::PushCommand(NET_THREAD_COMMAND_PARAMS* command)
{
    // All under the lock: a detached worker that takes a stop deletes itself, and its
    // destructor waits for the lock, so nothing here may touch the object after it.
    Lock lock(m_section);
    m_queue.push_back(command);
    m_queued.notify_one();
    // A paused thread stands still in TestDestroy and would not take the command.
    if (IsPaused())
        Resume();
}

void NetThread::Stop()
{
    // Emptying the queue first spares the stop command from waiting behind the commands already
    // there.
    AbortAll();
    PushCommand(NewWorkerCommand(NetCommandStop));
}

void NetThread::Abort(const wxString& operationId)
{
    Lock lock(m_section);
    m_abort = true;
    // A running command posts its own answer when it ends, so only a command removed from the
    // queue needs a notice.
    if (m_protocol && m_protocol->GetOperationId() == operationId) {
        AbortRunning();
        return;
    }
    // Only the first match goes: with operations 7, 8, 8 queued, aborting 8 leaves 7, 8.
    auto queued = std::find_if(m_queue.begin(), m_queue.end(), [&](const auto* command) {
        return command->operationId == operationId;
    });
    if (queued == m_queue.end())
        return;
    // Owned before the erase, so the record is still there for the notice and is freed on return.
    std::unique_ptr<NET_THREAD_COMMAND_PARAMS> command(*queued);
    m_queue.erase(queued);
    PostAbortNotice(*command);
}

void NetThread::AbortAll()
{
    Lock lock(m_section);
    for (NET_THREAD_COMMAND_PARAMS* command : m_queue)
        delete command;
    m_queue.clear();
    m_abort = true;
    AbortRunning();
}

void NetThread::AbortOf(const wxString& handlerName)
{
    Lock lock(m_section);
    // With A1 B1 A2 queued, aborting A gives B1 | A1 A2: the others keep their order, and the tail
    // still holds each pointer to delete. std::remove_if would not guarantee that tail.
    const auto theirs = std::stable_partition(m_queue.begin(), m_queue.end(), [&](const auto* c) {
        return c->handlerName != handlerName;
    });
    for (auto command = theirs; command != m_queue.end(); ++command)
        delete *command;
    m_queue.erase(theirs, m_queue.end());
    // The identity is not reset when a command finishes, so m_busy must confirm that this
    // requester's command is still running.
    if (m_busy && m_protocol && m_protocol->GetHandlerName() == handlerName) {
        m_abort = true;
        AbortRunning();
    }
}

bool NetThread::IsBusyFor(const wxString& handlerName) const
{
    Lock lock(m_section);
    return m_busy && m_protocol && m_protocol->GetHandlerName() == handlerName;
}

// Call with m_section held: the protocol pointer may be cleared by the ending body.
void NetThread::AbortRunning()
{
    if (m_protocol)
        m_protocol->RequestAbort();
    m_prompts.Cancel();
}

// The command never ran, so the protocol object has no outcome for it. The identity comes from the
// record, which lets the requester match the notice to its request. Call with m_section held.
void NetThread::PostAbortNotice(const NET_THREAD_COMMAND_PARAMS& command)
{
    auto* notice = new NetEventData;
    notice->accountId = m_protocol ? NetAccountId(*m_protocol) : wxString();
    notice->handlerName = command.handlerName;
    notice->operationId = command.operationId;
    notice->workerId = GetUUID();
    notice->command = command.code;
    notice->success = false;
    QueueCommandEvent(m_handler.get(), orvEVT_NET_PROTOCOL_EVENT, orvID_NET_PROTOCOL_PROGRESS,
                      notice);
}

bool NetThread::IsOperationRunning(const wxString& operationId) const
{
    Lock lock(m_section);
    if (m_protocol && m_protocol->GetOperationId() == operationId)
        return true;
    // An operation that is still waiting in the queue counts as running too.
    return std::any_of(m_queue.begin(), m_queue.end(),
                       [&](const auto* command) { return command->operationId == operationId; });
}

size_t NetThread::GetCommandQueueLength() const
{
    Lock lock(m_section);
    return m_queue.size();
}

void NetThread::SetAccountData(const AccountSettings& settings)
{
    NET_THREAD_COMMAND_PARAMS* command = NewWorkerCommand(NetCommandSetAccountData);
    command->settings = settings;
    PushCommand(command);
}

void NetThread::SetAccountSetting(const wxString& key, const wxString& value)
{
    NET_THREAD_COMMAND_PARAMS* command = NewWorkerCommand(NetCommandSetAccountSetting);
    command->settingKey = key;
    command->settingValue = value;
    PushCommand(command);
}

} // namespace orv
