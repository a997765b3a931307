#include "textmodel/WrapperCleanThread.h"

#include "services/zdxTaskHost.h"
#include "services/zdxThread.h"
#include "textmodel/LineTableItem.h"

#include <memory>

std::atomic<int> g_iCleanTreadsCounter{0};

namespace {

// Freeing a table needs nothing of the session it came from, which may be gone before
// the task ends: the task runs on a host that lasts as long as the program.
class LineTableCleanupHost final : public zdxTaskHost
{
public:
    int compare(void*) override { return 0; }
    void compare_thread(void*) override {}
    void ConvertThread(void*) override {}
    void SessionClosingThread(void*) override {}
    void GetURLContentToFile(void*) override {}
    void ZD_SendFilesToMRXThread(void*) override {}
    void ZD_SendFilesToTLXThread(void*) override {}
    void NonTXTOperation(void*) override {}
    zdxCompareWindowLink* RequestWindow(int, void*) override { return nullptr; }
    void FreeLineTableItems(LineTableItem* first, int side) override
    {
        ::FreeLineTableItems(first, side);
    }
    bool IsClosingApplication() const override { return false; }
    bool IsSilentRun() const override { return false; }
};

zdxTaskHost& CleanupHost()
{
    static LineTableCleanupHost host;
    return host;
}

} // namespace

void stWrapperCleanRequest::Run(zdxTaskHost& host)
{
    WrapperCleanThread(host, this);
}

long WrapperCleanThread(zdxTaskHost& host, void* request)
{
    auto* clean = static_cast<stWrapperCleanRequest*>(request);
    if (!clean)
        return 0;
    if (clean->first)
        host.FreeLineTableItems(clean->first, clean->side);
    --g_iCleanTreadsCounter;
    delete clean;
    return 0;
}

bool StartLineTableCleanup(LineTableItem* first, int side)
{
    auto request = std::make_unique<stWrapperCleanRequest>();
    request->first = first;
    request->side = side;
    ++g_iCleanTreadsCounter;
    auto* thread = new zdxThread(CleanupHost(), request.get(), ZDX_TASK_CLEAN_LINE_TABLE);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        --g_iCleanTreadsCounter;
        return false;
    }
    // The task deletes its request.
    request.release();
    return true;
}
