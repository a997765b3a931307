#include "platform/GuardedMapping.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zdPlatform {
namespace {

// One guarded range. The handler reads a place while other threads may fill or empty
// it, so its fields are written under a version count (odd while they change) and the
// handler takes them only when the count was even and the same before and after.
struct GuardPlace
{
    std::atomic<bool> taken{false};
    std::atomic<unsigned> version{0};
    std::atomic<std::uintptr_t> start{0};
    std::atomic<std::size_t> length{0};
    std::atomic<int> protection{0};
    std::atomic<bool> shrunk{false};
};

static_assert(std::atomic<std::uintptr_t>::is_always_lock_free &&
                  std::atomic<std::size_t>::is_always_lock_free &&
                  std::atomic<unsigned>::is_always_lock_free &&
                  std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the signal handler may use only lock-free atomics");

// Far more than the program maps at once: a mapping or two per file being read.
constexpr int kPlaces = 1024;
GuardPlace g_places[kPlaces];
struct sigaction g_replaced;
std::uintptr_t g_pageSize = 4096;
std::once_flag g_installed;

void Publish(GuardPlace& place, std::uintptr_t start, std::size_t length, int protection)
{
    place.version.fetch_add(1);
    place.start.store(start);
    place.length.store(length);
    place.protection.store(protection);
    place.shrunk.store(false);
    place.version.fetch_add(1);
}

// The place whose range holds address, or null.
GuardPlace* PlaceOf(std::uintptr_t address, std::uintptr_t& start, std::size_t& length,
                    int& protection)
{
    for (GuardPlace& place : g_places) {
        const unsigned before = place.version.load();
        if ((before & 1) != 0)
            continue;
        start = place.start.load();
        length = place.length.load();
        protection = place.protection.load();
        if (place.version.load() == before && start != 0 && address - start < length)
            return &place;
    }
    return nullptr;
}

void Forward(int signal, siginfo_t* info, void* context)
{
    if ((g_replaced.sa_flags & SA_SIGINFO) != 0 && g_replaced.sa_sigaction) {
        g_replaced.sa_sigaction(signal, info, context);
        return;
    }
    if (!(g_replaced.sa_flags & SA_SIGINFO) && g_replaced.sa_handler != SIG_DFL &&
        g_replaced.sa_handler != SIG_IGN) {
        g_replaced.sa_handler(signal);
        return;
    }
    // The default action, as without the guard: the signal comes again once the handler
    // returns (a fault also by itself) and ends the program.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

// Only async-signal-safe calls: lock-free atomics and the system's own calls (mmap
// directly, past any wrapper that could take a lock).
void OnBusError(int signal, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    std::uintptr_t start = 0;
    std::size_t length = 0;
    int protection = 0;
    const auto address = reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr);
    GuardPlace* place =
        info && info->si_code == BUS_ADRERR ? PlaceOf(address, start, length, protection) : nullptr;
    if (place) {
        const std::uintptr_t page = address & ~(g_pageSize - 1);
        const long zeros = ::syscall(SYS_mmap, page, start + length - page, protection,
                                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros != -1) {
            place->shrunk.store(true);
            errno = savedErrno;
            return;
        }
    }
    errno = savedErrno;
    Forward(signal, info, context);
}

struct sigaction GuardAction()
{
    struct sigaction action = {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    return action;
}

void Install()
{
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page > 0)
        g_pageSize = static_cast<std::uintptr_t>(page);
    const struct sigaction action = GuardAction();
    ::sigaction(SIGBUS, &action, &g_replaced);
}

} // namespace

void GuardedMapping::KeepHandlerFirst()
{
    // Waits for a guard being installed on another thread at this moment, so that the
    // handler read below is the one it left.
    std::call_once(g_installed, Install);
    struct sigaction current = {};
    ::sigaction(SIGBUS, nullptr, &current);
    if ((current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == OnBusError)
        return;
    // The guard's handler is not in place while the one to forward to changes.
    g_replaced = current;
    const struct sigaction action = GuardAction();
    ::sigaction(SIGBUS, &action, nullptr);
}

bool GuardedMapping::Guard(void* start, std::size_t length, int protection)
{
    Release();
    if (!start || length == 0)
        return false;
    std::call_once(g_installed, Install);
    for (int index = 0; index < kPlaces; ++index) {
        bool free = false;
        if (g_places[index].taken.compare_exchange_strong(free, true)) {
            Publish(g_places[index], reinterpret_cast<std::uintptr_t>(start), length, protection);
            m_slot = index;
            return true;
        }
    }
    return false;
}

bool GuardedMapping::Release()
{
    if (m_slot < 0)
        return false;
    GuardPlace& place = g_places[m_slot];
    const bool shrunk = place.shrunk.load();
    Publish(place, 0, 0, 0);
    place.taken.store(false);
    m_slot = -1;
    return shrunk;
}

bool GuardedMapping::Shrunk() const
{
    return m_slot >= 0 && g_places[m_slot].shrunk.load();
}

} // namespace zdPlatform
