// The application as the general task thread sees it: task bodies that record that
// they ran (nothing else happens in them), the freed line-table chains, and the two
// application flags.
#pragma once

#include "services/OutOfMemory.h"
#include "services/zdxTaskHost.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

class FakeTaskHost : public zdxTaskHost
{
public:
    int compare(void* request) override
    {
        Record(1, request);
        return 42;
    }
    void compare_thread(void* request) override { Record(3, request); }
    void ConvertThread(void* request) override { Record(5, request); }

    // Ran out of memory: the body does not return.
    static void Abandon() { throw zdxComparisonAbandoned(); }
    void SessionClosingThread(void* request) override { Record(6, request); }
    void GetURLContentToFile(void* request) override { Record(8, request); }
    void ZD_SendFilesToMRXThread(void* request) override { Record(9, request); }
    void ZD_SendFilesToTLXThread(void* request) override { Record(10, request); }
    void NonTXTOperation(void* request) override { Record(11, request); }
    zdxCompareWindowLink* RequestWindow(int typeCode, void* request) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = requestWindows.find(request);
        return found == requestWindows.end() ? nullptr : found->second;
    }
    void FreeLineTableItems(LineTableItem* first, int side) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        freed.emplace_back(first, side);
    }
    bool IsClosingApplication() const override { return closing.load(); }
    bool IsSilentRun() const override { return silent.load(); }

    std::vector<std::pair<int, void*>> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return calls;
    }

    std::map<void*, zdxCompareWindowLink*> requestWindows; // set before threads run
    std::vector<std::pair<LineTableItem*, int>> freed;
    std::atomic<bool> closing{false};
    std::atomic<bool> silent{false};

private:
    void Record(int body, void* request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        calls.emplace_back(body, request);
    }
    std::mutex m_mutex;
    std::vector<std::pair<int, void*>> calls;
};
