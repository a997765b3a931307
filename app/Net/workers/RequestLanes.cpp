#include "Net/workers/RequestLanes.h"

#include <wx/thread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace orv {

void RunInLanes(std::size_t count, std::size_t lanes, const std::function<bool(std::size_t)>& task,
                const std::function<void()>& pump)
{
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::atomic<std::size_t> running{0};
    const auto lane = [&]() {
        for (std::size_t at = next++; at < count && !failed.load(); at = next++)
            if (!task(at))
                failed.store(true);
    };
    std::vector<std::thread> others;
    const std::size_t extra = std::min(lanes, count) > 1 ? std::min(lanes, count) - 1 : 0;
    running.store(extra);
    for (std::size_t i = 0; i < extra; ++i)
        others.emplace_back([&]() {
            lane();
            --running;
        });
    lane();
    // The others' answers are handled here when this is the interface thread.
    if (wxThread::IsMain() && pump)
        while (running.load() > 0) {
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    for (std::thread& other : others)
        other.join();
}

} // namespace orv
