// An advisory lock that processes sharing a file take around a read-modify-write of
// it, held from construction to destruction. It lives in a file of its own beside the
// guarded one, since the guarded file is replaced by a rename while the lock is held.
#pragma once

#include <string>

namespace zdPlatform {

class ExclusiveFileLock
{
public:
    // Waits for the lock on lockPath, creating that file when missing.
    explicit ExclusiveFileLock(const std::string& lockPath);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // False when the lock file could not be opened or locked.
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace zdPlatform
