// Waits on what a reading of the program gives (a part of the screen read as text, the
// accessibility bus, a server's log): a person reads again until the text is there.
// seen keeps the last reading, for a failure's message.
#pragma once

#include "support/DesktopProgram.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

inline bool WaitUntilReads(const std::function<std::string()>& read, const std::string& part,
                           std::string& seen,
                           DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor(
        [&] {
            seen = read();
            return seen.find(part) != std::string::npos;
        },
        limit);
}

// Waits until the reading holds each of parts.
inline bool WaitUntilReadsAll(const std::function<std::string()>& read,
                              const std::vector<std::string>& parts, std::string& seen,
                              DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor(
        [&] {
            seen = read();
            for (const std::string& part : parts)
                if (seen.find(part) == std::string::npos)
                    return false;
            return true;
        },
        limit);
}

inline bool WaitUntilReadsExactly(const std::function<std::string()>& read, const std::string& text,
                                  std::string& seen,
                                  DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor(
        [&] {
            seen = read();
            return seen == text;
        },
        limit);
}
