// New random UUIDs from the system's UUID library.
#pragma once

#include <string>

namespace zdPlatform {

// A new random UUID in its 36-character text form (8-4-4-4-12 hexadecimal digits).
std::string NewUuid();

} // namespace zdPlatform
