// Reading a whole file in one go, telling a missing file from one that is there but
// cannot be read.
#pragma once

#include <string>

namespace zdPlatform {

enum class WholeFileRead
{
    Read,
    Missing,
    Unreadable
};

// The file's bytes into bytes; for an unreadable file the system's reason in *error.
WholeFileRead ReadWholeFile(const std::string& path, std::string& bytes,
                            std::string* error = nullptr);

} // namespace zdPlatform
