// A file mapped into memory can lose its end while the program reads it: another program
// truncates or rewrites the file, and a read of a page past the new end raises SIGBUS,
// which ends the program. A guarded mapping turns that into something its reader can ask
// about: a fault on a page of a guarded range puts zero-filled pages in the place of the
// rest of the range and marks the range; the read goes on, and the reader asks Shrunk
// after its pass and throws away what it read.
//
// The handler is installed on the first Guard and forwards every other SIGBUS to the
// handler it replaced (or to the default action, which ends the program as before).
// Threads: a guard belongs to one thread at a time, the table of guarded ranges is shared
// and kept in lock-free atomics, as the handler runs on whichever thread faulted.
#pragma once

#include <cstddef>

namespace zdPlatform {

class GuardedMapping
{
public:
    GuardedMapping() = default;
    ~GuardedMapping() { Release(); }
    GuardedMapping(const GuardedMapping&) = delete;
    GuardedMapping& operator=(const GuardedMapping&) = delete;

    // Guards [start, start + length) of a file mapping made with protection (PROT_*),
    // releasing the range guarded before. False when every place of the table is taken:
    // the range is then not guarded.
    bool Guard(void* start, std::size_t length, int protection);
    // Ends the guard; call it before the mapping is unmapped. Whether a read fell past
    // the file's end while it lasted.
    bool Release();
    // Whether a read of the guarded range has fallen past the file's end.
    bool Shrunk() const;
    // After another SIGBUS handler has been installed over the guard's: the guard's goes
    // back in front and passes the faults that are not a guard's to that one. Installs
    // the guard's handler when no Guard has yet.
    static void KeepHandlerFirst();

private:
    int m_slot = -1;
};

} // namespace zdPlatform
