/*
 * Repeats write or pwrite until the whole buffer is taken. WriteParts holds the loop and the error
 * rules, and each public function gives it a lambda that makes one system call. An empty buffer
 * succeeds without a call.
 */
#include "platform/FdWrites.h"

#include <cerrno>

#include <sys/types.h>
#include <unistd.h>

namespace zdPlatform {

namespace {

// Writes the buffer in parts; put writes one part at an offset into it.
template <typename Put> bool WriteParts(const void* data, std::size_t size, Put put)
{
    const char* at = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = put(at + done, size - done, done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Returning here keeps a call that takes nothing from being repeated forever.
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool WriteAll(int fd, const void* data, std::size_t size)
{
    return WriteParts(data, size, [fd](const char* part, std::size_t length, std::size_t) {
        return ::write(fd, part, length);
    });
}

bool WriteAllAt(int fd, const void* data, std::size_t size, std::uint64_t offset)
{
    return WriteParts(data, size,
                      [fd, offset](const char* part, std::size_t length, std::size_t done) {
                          // pwrite does not advance the descriptor's offset: from offset 100 with
                          // 30 bytes done, the next part goes to 130.
                          return ::pwrite(fd, part, length, static_cast<off_t>(offset + done));
                      });
}

} // namespace zdPlatform
