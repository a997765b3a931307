// Items handed from one thread to one other in order, at most Size waiting: the
// producer fills Back() and pushes it, the consumer reads Front() and pops it.
// Neither blocks; a side that finds the ring full or empty sleeps in a wait until
// the other has moved on by a run of items, so that two threads sharing a
// processor take turns once a run, not once an item.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

template <class T, std::size_t Size> class HandOverRing
{
public:
    static constexpr std::size_t kSize = Size;

    // Producer: the slot to fill next; null while the ring is full.
    T* Back()
    {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail - m_head.load() == Size)
            return nullptr;
        return &m_items[tail % Size];
    }
    // Producer: hands the filled Back() over.
    void Push()
    {
        m_tail.store(m_tail.load(std::memory_order_relaxed) + 1);
        WakeSleeper();
    }
    // Producer: there will be no more items.
    void Close()
    {
        m_closed.store(true);
        WakeSleeper();
    }

    // Consumer: the oldest item handed over; null while there is none.
    T* Front()
    {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        if (m_tail.load() == head)
            return nullptr;
        return &m_items[head % Size];
    }
    // Consumer: gives the slot of Front() back to the producer.
    void Pop()
    {
        m_head.store(m_head.load(std::memory_order_relaxed) + 1);
        WakeSleeper();
    }
    bool Closed() const { return m_closed.load(); }

    // Items handed over and not yet popped.
    std::size_t Waiting() const { return m_tail.load() - m_head.load(); }

    // Sleeps until done() holds or the timeout passes; done is tested again after
    // every push, pop or close of the other side.
    template <typename Done> void WaitFor(std::chrono::milliseconds timeout, Done&& done)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_sleepers.fetch_add(1);
        m_wake.wait_for(lock, timeout, done);
        m_sleepers.fetch_sub(1);
    }

private:
    // The counters and the sleeper count are sequentially consistent: either the
    // sleeper's test sees a move, or the mover sees the sleeper and wakes it.
    void WakeSleeper()
    {
        if (m_sleepers.load() == 0)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_wake.notify_all();
    }

    // Apart, so that each thread's writes leave the other's cache line alone.
    alignas(64) std::atomic<std::size_t> m_head{0};
    alignas(64) std::atomic<std::size_t> m_tail{0};
    std::atomic<bool> m_closed{false};
    std::atomic<int> m_sleepers{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    alignas(64) T m_items[Size];
};
