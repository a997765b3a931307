#include "mainframe/StartupReadiness.h"

#include <cstdlib>
#include <unistd.h>

namespace {

int ReadyDescriptor()
{
    const char* text = std::getenv("ZANDOLIN_READY_FD");
    if (!text || !*text)
        return -1;
    char* end = nullptr;
    const long fd = std::strtol(text, &end, 10);
    return *end == '\0' && fd > 2 && fd < 1024 ? static_cast<int>(fd) : -1;
}

} // namespace

namespace StartupReadiness {

bool Requested()
{
    return ReadyDescriptor() >= 0;
}

void Report()
{
    const int fd = ReadyDescriptor();
    if (fd < 0)
        return;
    static const char kLine[] = "ready\n";
    (void)!::write(fd, kLine, sizeof kLine - 1);
    ::close(fd);
    ::unsetenv("ZANDOLIN_READY_FD");
}

} // namespace StartupReadiness
