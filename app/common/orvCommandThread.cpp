#include "common/orvCommandThread.h"

#include "common/CommonEvents.h"
#include "common/ThreadCommandTarget.h"
#include "common/orvCommandEvent.h"

namespace orv {

using Lock = std::lock_guard<std::recursive_mutex>;

orvCommandThread::orvCommandThread(wxEvtHandler* handler, int id, wxThreadKind kind)
    : orvRegisteredThread(handler, id, kind), m_condition(m_mutex)
{
    Create();
}

orvCommandThread::~orvCommandThread()
{
    Lock lock(m_section);
    for (ThreadCommandParams* command : m_queue)
        delete command;
    m_queue.clear();
}

wxThread::ExitCode orvCommandThread::Entry()
{
    orvRegisteredThread::Entry();
    if (TestDestroy())
        return nullptr;
    for (;;) {
        ThreadCommandParams* command = PopCommand();
        SetCurrent(command);
        const ThreadCommand* kind = command ? command->m_pCommand : &ThreadIdleCmd;
        const bool exit = kind && *kind == ThreadExitCmd;
        if (kind && *kind == ThreadIdleCmd) {
            Sleep(10);
            Yield();
        } else if (!exit)
            RunCommand(command);
        SetCurrent(nullptr);
        delete command;
        if (exit || TestDestroy())
            break;
    }
    return nullptr;
}

void orvCommandThread::RunCommand(ThreadCommandParams* command)
{
    {
        Lock lock(m_section);
        m_bAbort = false;
        m_bBusy = true;
        PostCommandEvent(ORV_COMMAND_STARTED, *command);
    }
    ExecuteCommand(command);
    Lock lock(m_section);
    m_bBusy = false;
    m_bLongCommand = false;
    PostCommandEvent(ORV_COMMAND_FINISHED, *command);
}

void orvCommandThread::SetCurrent(ThreadCommandParams* command)
{
    Lock lock(m_section);
    m_pCurrent = command;
}

void orvCommandThread::PostCommandEvent(int eventId, const ThreadCommandParams& command)
{
    if (GetEventHandler())
        QueueCommandEvent(GetEventHandler(), orvEVT_THREAD_EVENT, eventId,
                          new ThreadCommandEventData(command));
}

void orvCommandThread::ExecuteCommand(ThreadCommandParams* command)
{
    ThreadCommandTarget* target = nullptr;
    {
        Lock lock(m_section);
        target = m_pTarget;
    }
    if (command && target)
        target->ExecuteCommand(command);
}

void orvCommandThread::SetCommandTarget(ThreadCommandTarget* target)
{
    Lock lock(m_section);
    m_pTarget = target;
}

void orvCommandThread::SetExecutingLongCommand(bool longCommand)
{
    Lock lock(m_section);
    m_bLongCommand = longCommand;
}

void orvCommandThread::PushCommand(ThreadCommandParams* command)
{
    {
        Lock lock(m_section);
        m_queue.push_back(command);
    }
    ForceResume();
}

ThreadCommandParams* orvCommandThread::PopCommand()
{
    Lock lock(m_section);
    if (m_queue.empty())
        return nullptr;
    ThreadCommandParams* command = m_queue.front();
    m_queue.pop_front();
    return command;
}

void orvCommandThread::ForceResume()
{
    if (IsPaused())
        Resume();
}

void orvCommandThread::Stop()
{
    ForceResume();
    AbortAll();
    PushCommand(new ThreadCommandParams(&ThreadExitCmd));
}

void orvCommandThread::Abort(const wxString& operationId)
{
    Lock lock(m_section);
    m_bAbort = true;
    if (m_pTarget && m_pCurrent && m_pCurrent->m_sOperationId == operationId) {
        m_pTarget->AbortCommand();
        return;
    }
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if ((*it)->m_sOperationId == operationId) {
            PostCommandEvent(ORV_COMMAND_REMOVED, **it);
            delete *it;
            m_queue.erase(it);
            return;
        }
    }
}

void orvCommandThread::AbortAll()
{
    Lock lock(m_section);
    for (ThreadCommandParams* command : m_queue) {
        PostCommandEvent(ORV_COMMAND_REMOVED, *command);
        delete command;
    }
    m_queue.clear();
    m_bAbort = true;
    if (m_bBusy && m_pCurrent)
        Abort(m_pCurrent->m_sOperationId);
}

bool orvCommandThread::IsBusy() const
{
    Lock lock(m_section);
    return m_bBusy;
}

bool orvCommandThread::IsExecutingLongCommand() const
{
    Lock lock(m_section);
    return m_bLongCommand;
}

bool orvCommandThread::GetAbort() const
{
    Lock lock(m_section);
    return m_bAbort;
}

bool orvCommandThread::IsOperationRunning(const wxString& operationId) const
{
    Lock lock(m_section);
    if (m_pTarget && m_pCurrent && m_pCurrent->m_sOperationId == operationId)
        return true;
    for (const ThreadCommandParams* command : m_queue) {
        if (command->m_sOperationId == operationId)
            return true;
    }
    return false;
}

size_t orvCommandThread::GetCommandQueueLength() const
{
    Lock lock(m_section);
    return m_queue.size();
}

const ThreadCommandParams* orvCommandThread::QueuedAt(unsigned index) const
{
    return index < m_queue.size() ? m_queue[index] : nullptr;
}

wxString orvCommandThread::GetOperationAtIndex(unsigned index) const
{
    Lock lock(m_section);
    const ThreadCommandParams* command = QueuedAt(index);
    return command ? command->m_sOperationId : wxString();
}

const ThreadCommand* orvCommandThread::GetCommandAtIndex(unsigned index) const
{
    Lock lock(m_section);
    const ThreadCommandParams* command = QueuedAt(index);
    return command ? command->m_pCommand : nullptr;
}

ThreadCommandParams orvCommandThread::GetCommandParamsAtIndex(unsigned index) const
{
    Lock lock(m_section);
    const ThreadCommandParams* command = QueuedAt(index);
    return command ? *command : ThreadCommandParams();
}

const ThreadCommand* orvCommandThread::GetCurrentCommand() const
{
    Lock lock(m_section);
    return m_pCurrent ? m_pCurrent->m_pCommand : &ThreadIdleCmd;
}

ThreadCommandParams orvCommandThread::GetCurrentCommandParams() const
{
    Lock lock(m_section);
    return m_pCurrent ? *m_pCurrent : ThreadCommandParams();
}

wxString orvCommandThread::GetCurrentOperationId() const
{
    Lock lock(m_section);
    if (!m_pCurrent || !m_pCurrent->m_pCommand || *m_pCurrent->m_pCommand == ThreadIdleCmd ||
        *m_pCurrent->m_pCommand == ThreadExitCmd)
        return wxString();
    return m_pCurrent->m_sOperationId;
}

} // namespace orv
