// One busy cursor for the workers of a comparison that overlap (a folder run's start,
// its side scans and its matching; a nested run beside them): the cursor goes on when
// the first worker begins and off when the last has ended, however a run ends. Any
// thread: the count and the state it sends change together under one lock, so the
// states reach the window in the order the workers made them.
#pragma once

#include <functional>
#include <mutex>
#include <utility>

class BusyCursorCount
{
public:
    // send(1) shows the busy cursor, send(0) the normal one.
    explicit BusyCursorCount(std::function<void(int state)> send) : m_send(std::move(send)) {}

    void Enter();
    void Leave();

    // A worker's part of the count from its start to its end.
    class Scope
    {
    public:
        explicit Scope(BusyCursorCount& count) : m_count(count) { m_count.Enter(); }
        ~Scope() { m_count.Leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        BusyCursorCount& m_count;
    };

private:
    std::function<void(int)> m_send;
    std::mutex m_lock;
    int m_workers = 0; // guarded by m_lock
};
