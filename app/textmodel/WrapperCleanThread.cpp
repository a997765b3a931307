#include "textmodel/WrapperCleanThread.h"

#include "services/zdxTaskHost.h"

std::atomic<int> g_iCleanTreadsCounter{0};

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
