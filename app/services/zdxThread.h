// The general task thread: one thread class whose type code selects the long task its
// body runs. The caller builds the task's parameter block, creates the thread with the
// block and the code, names the compare window for tasks that report to one, then
// calls Create, optionally SetPriority, and Run. Tasks report back only through queued
// events or through the parameter block.
//
// A detached task thread deletes itself when its body returns: the creator must not
// touch it after Run. The host and the compare window must outlive the task. A body
// abandoned for lack of memory (zdxComparisonAbandoned) ends the task; a comparison
// abandoned so still reports its end, as cancelled.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <wx/thread.h>

class zdxCompareWindowLink;
class zdxTaskHost;

enum
{
    ZDX_TASK_TEXT_COMPARE = 1,
    ZDX_TASK_BINARY_COMPARE = 3,
    ZDX_TASK_CLEAN_LINE_TABLE = 4, // the block is a zdxThreadTask
    ZDX_TASK_DECODE_FILE = 5,
    ZDX_TASK_CLOSE_SESSION = 6,
    ZDX_TASK_DOWNLOAD_URL = 8, // the only joinable task
    ZDX_TASK_SEND_TO_MRX = 9,
    ZDX_TASK_SEND_TO_TLX = 10,
    ZDX_TASK_CONVERT_NON_TEXT = 11 // conversion of Word, RTF and PDF documents to text
};

// Result of a text comparison that was cancelled (or is too large).
constexpr int ZDX_COMPARE_CANCELLED = 88;

class zdxThread : public wxThread
{
public:
    // A detached thread. Any other code than the ones above ends at once.
    zdxThread(zdxTaskHost& host, void* params, int type);
    zdxThread(zdxTaskHost& host, wxThreadKind kind, void* params, int type);
    ~zdxThread() override;

    // Waits up to limit until every task thread has been destroyed, so that the
    // process does not end while a detached one is still leaving; false at the limit.
    static bool WaitUntilAllEnded(std::chrono::milliseconds limit);

    // The compare window the task reports to; call before Run. The window counts as
    // having the task until the thread is destroyed, after its last use of the window.
    void SetMDIChildIndex(zdxCompareWindowLink* window);
    // Whether a task thread that reports to window has not yet ended.
    static bool HasWindowTasks(const zdxCompareWindowLink* window);

    // Joinable threads only: waits up to timeoutMs for the signal that the clean-up
    // and download tasks give when their body has returned.
    bool WaitTaskSignal(unsigned long timeoutMs);

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    void Dispatch();
    void RunTextCompare();
    void RunBinaryCompare();
    void RunDecode();
    void Signal();
    bool RequestInTextMode();

    std::mutex m_mutex; // guards m_bSignalled
    std::condition_variable m_condition;
    bool m_bSignalled = false;
    zdxTaskHost& m_host;
    void* m_pParams; // not owned; its type follows the type code
    zdxCompareWindowLink* m_pWindow = nullptr;
    int m_nType;
};
