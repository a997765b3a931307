/*
 * Runs one long task per thread: Entry calls Dispatch, which picks the body by type code and
 * passes it the parameter block through the host. Comparisons report their end as events queued to
 * the compare window, while the clean-up and download tasks set a flag that WaitTaskSignal waits
 * for. Two counters shared by the threads, one for all of them and one per window, rise when a
 * thread is made or given a window and fall in the destructor, so others can tell when tasks have
 * ended.
 */
#include "services/zdxThread.h"

#include "services/CompareModes.h"
#include "services/OutOfMemory.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxCompareWindowLink.h"
#include "services/zdxEvents.h"
#include "services/zdxTaskHost.h"
#include "services/zdxThreadTask.h"

#include <atomic>
#include <map>
#include <thread>

#include <chrono>

namespace {

// Task threads not yet destroyed.
std::atomic<int> s_live{0};

std::mutex s_windowsMutex;
// Live task threads per compare window; guarded by s_windowsMutex.
std::map<const zdxCompareWindowLink*, int> s_windowTasks;

void CountWindowTask(const zdxCompareWindowLink* window, int change)
{
    if (!window)
        return;
    std::lock_guard<std::mutex> lock(s_windowsMutex);
    // Erasing at zero matters to HasWindowTasks, which tests only whether the window has a key in
    // the map.
    if ((s_windowTasks[window] += change) <= 0)
        s_windowTasks.erase(window);
}

} // namespace

zdxThread::zdxThread(zdxTaskHost& host, void* params, int type)
    : zdxThread(host, wxTHREAD_DETACHED, params, type)
{
}

zdxThread::zdxThread(zdxTaskHost& host, wxThreadKind kind, void* params, int type)
    : wxThread(kind), m_host(host), m_pParams(params), m_nType(type)
{
    ++s_live;
}

zdxThread::~zdxThread()
{
    CountWindowTask(m_pWindow, -1);
    // Lowered after the window count, so once WaitUntilAllEnded sees zero the per-window counts
    // have been given back as well.
    --s_live;
}

void zdxThread::SetMDIChildIndex(zdxCompareWindowLink* window)
{
    // Gives back a window named earlier before the new one is counted; on the first call m_pWindow
    // is null and nothing happens.
    CountWindowTask(m_pWindow, -1);
    m_pWindow = window;
    CountWindowTask(m_pWindow, 1);
}

bool zdxThread::HasWindowTasks(const zdxCompareWindowLink* window)
{
    std::lock_guard<std::mutex> lock(s_windowsMutex);
    return s_windowTasks.count(window) != 0;
}

bool zdxThread::WaitUntilAllEnded(std::chrono::milliseconds limit)
{
    // A steady clock keeps the limit right when the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (s_live > 0) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

wxThread::ExitCode zdxThread::Entry()
{
    // A body that ran out of memory is abandoned; its comparison has been stopped.
    try {
        Dispatch();
    } catch (const zdxComparisonAbandoned&) {
    }
    return nullptr;
}

void zdxThread::Dispatch()
{
    switch (m_nType) {
    case ZDX_TASK_TEXT_COMPARE:
        RunTextCompare();
        break;
    case ZDX_TASK_BINARY_COMPARE:
        RunBinaryCompare();
        break;
    case ZDX_TASK_CLEAN_LINE_TABLE:
        if (m_pParams)
            static_cast<zdxThreadTask*>(m_pParams)->Run(m_host);
        // Given even for a null block, so a waiter does not sit out its whole timeout.
        Signal();
        break;
    case ZDX_TASK_DECODE_FILE:
        RunDecode();
        break;
    case ZDX_TASK_CLOSE_SESSION:
        m_host.SessionClosingThread(m_pParams);
        break;
    case ZDX_TASK_DOWNLOAD_URL:
        m_host.GetURLContentToFile(m_pParams);
        Signal();
        break;
    case ZDX_TASK_SEND_TO_MRX:
        if (m_pParams)
            m_host.ZD_SendFilesToMRXThread(m_pParams);
        break;
    case ZDX_TASK_SEND_TO_TLX:
        if (m_pParams)
            m_host.ZD_SendFilesToTLXThread(m_pParams);
        break;
    case ZDX_TASK_CONVERT_NON_TEXT:
        if (m_pParams)
            m_host.NonTXTOperation(m_pParams);
        break;
    default:
        break;
    }
}

bool zdxThread::RequestInTextMode()
{
    // Without a block there is no window to ask, so text comparison and decoding end at once
    // without calling their body.
    zdxCompareWindowLink* window = m_pParams ? m_host.RequestWindow(m_nType, m_pParams) : nullptr;
    return window && IsTMSMode(window->GetCompareMode());
}

void zdxThread::RunTextCompare()
{
    if (!RequestInTextMode())
        return;
    // This value stands when compare throws, so the completion event then carries 88.
    int result = ZDX_COMPARE_CANCELLED;
    try {
        result = m_host.compare(m_pParams);
    } catch (const zdxComparisonAbandoned&) {
        // Reported like a stopped comparison, so the window leaves its compare state.
    }
    if (m_host.IsClosingApplication() || !m_pWindow)
        return;
    wxEvtHandler* handler = m_pWindow->GetWindowEventHandler();
    // A silent run gets the close event in place of the completion event, and the result is not
    // sent with it.
    if (m_host.IsSilentRun()) {
        orv::QueueCommandEvent(handler, zdxEVT_RUNCMDSILENT_CLOSE);
        return;
    }
    auto* completion = new stORVSendMessageParams;
    completion->m_nInt1 = result;
    // The completion block belongs to the event once it is queued; when queueing fails it is still
    // ours to delete.
    if (!orv::QueueCommandEvent(handler, zdxEVT_THREAD_COMPLETED_EVENT, -1, nullptr, completion))
        delete completion;
}

void zdxThread::RunBinaryCompare()
{
    // Caught here and not left to Entry, because the event below must be queued after an abandoned
    // comparison too.
    try {
        m_host.compare_thread(m_pParams);
    } catch (const zdxComparisonAbandoned&) {
    }
    if (m_pWindow)
        orv::QueueCommandEvent(m_pWindow->GetWindowEventHandler(), zdxEVT_THREAD_COMPLETED_EVENT);
}

void zdxThread::RunDecode()
{
    if (RequestInTextMode())
        m_host.ConvertThread(m_pParams);
}

void zdxThread::Signal()
{
    {
        // The waiter tests the flag under the same lock, so the notification cannot slip in
        // between its test and its sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bSignalled = true;
    }
    m_condition.notify_all();
}

bool zdxThread::WaitTaskSignal(unsigned long timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // With the predicate, a signal given before the wait counts at once and a spurious wake-up
    // does not end it; false means the flag was still unset at the timeout.
    return m_condition.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [this] { return m_bSignalled; });
}
