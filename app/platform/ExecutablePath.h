// The path of the running executable.
#pragma once

#include <string>

namespace zdPlatform {

// The executable's real path (links, "." and ".." resolved); empty when it cannot
// be read or resolved.
std::string ExecutablePath();

} // namespace zdPlatform
