/*
 * Each job writes only its own element of failures, so the threads need no lock, and the caller
 * reads them after the joins.
 */
#include "textmodel/SideBySide.h"

#include <exception>
#include <thread>

void RunSideBySide(const std::vector<std::function<void()>>& jobs)
{
    if (jobs.empty())
        return;
    std::vector<std::exception_ptr> failures(jobs.size());
    std::vector<std::thread> threads;
    threads.reserve(jobs.size() - 1);
    const auto run = [&jobs, &failures](std::size_t k) {
        try {
            jobs[k]();
        } catch (...) {
            // An exception that left a thread's function would end the program, so it is kept
            // here.
            failures[k] = std::current_exception();
        }
    };
    try {
        for (std::size_t k = 0; k + 1 < jobs.size(); ++k)
            threads.emplace_back(run, k);
    } catch (...) {
        // No thread for the rest: they run here, after those that started.
        for (std::size_t k = threads.size(); k + 1 < jobs.size(); ++k)
            run(k);
    }
    run(jobs.size() - 1);
    for (std::thread& thread : threads)
        thread.join();
    // The lowest job number wins, not the earliest throw; later failures are dropped.
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
