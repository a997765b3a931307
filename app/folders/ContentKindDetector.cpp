/*
 * Tells text from binary by opening a regular file, reading a sample from its start and judging
 * the bytes.
 */
#include "folders/ContentKindDetector.h"

#include "files/FileTypeDetection.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

void ContentKindDetector::Detect(const wxString& path, unsigned char& kind, unsigned char)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait; fstat then turns it away.
    const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string sample(kFileTypeSampleSize, '\0');
        const ssize_t got = ::read(fd, sample.data(), sample.size());
        // An empty file, or one whose read fails, becomes kind 1, text.
        kind = got <= 0 ? 1
                        : DetectTypeByContent(reinterpret_cast<const unsigned char*>(sample.data()),
                                              static_cast<size_t>(got));
    }
    ::close(fd);
}
