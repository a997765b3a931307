/*
 * Reads a file in blocks of 64 KiB until read returns 0, replacing what bytes held. Whatever
 * fails, bytes comes back empty; Missing is answered only when opening fails with ENOENT.
 */
#include "platform/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zdPlatform {

namespace {

WholeFileRead Failed(int number, std::string* error)
{
    if (error)
        *error = std::strerror(number);
    return number == ENOENT ? WholeFileRead::Missing : WholeFileRead::Unreadable;
}

} // namespace

WholeFileRead ReadWholeFile(const std::string& path, std::string& bytes, std::string* error)
{
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Failed(errno, error);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; it is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Saved first, since close may change errno.
            const int number = errno;
            ::close(fd);
            bytes.clear();
            // A file that opened is there, whatever the read says.
            Failed(number, error);
            return WholeFileRead::Unreadable;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return WholeFileRead::Read;
}

} // namespace zdPlatform
