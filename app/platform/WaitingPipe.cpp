/*
 * Both functions parse the descriptor number afresh from the environment, so after Report has
 * removed the variable, Requested answers false.
 */
#include "platform/WaitingPipe.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

int Descriptor(const char* variable)
{
    const char* text = std::getenv(variable);
    if (!text || !*text)
        return -1;
    char* end = nullptr;
    const long fd = std::strtol(text, &end, 10);
    // The whole text must be a number from 3 to 1023: 7 is taken, 7x and 2 are not.
    return *end == '\0' && fd > 2 && fd < 1024 ? static_cast<int>(fd) : -1;
}

} // namespace

namespace WaitingPipe {

bool Requested(const char* variable)
{
    return Descriptor(variable) >= 0;
}

void Report(const char* variable, const char* line)
{
    const int fd = Descriptor(variable);
    if (fd < 0)
        return;
    (void)!::write(fd, line, std::strlen(line));
    ::close(fd);
    ::unsetenv(variable);
}

} // namespace WaitingPipe
