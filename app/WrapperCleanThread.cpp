#include "WrapperCleanThread.h"

#include "zdxTaskHost.h"

std::atomic<int> g_iCleanTreadsCounter{0};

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
