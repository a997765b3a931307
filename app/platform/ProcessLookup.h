// Whether a program of a given name runs: the names of the running processes as the
// kernel keeps them (/proc/<pid>/comm, at most 15 bytes), compared exactly.
#pragma once

#include <string>

namespace zdPlatform {

// True when a process of that name runs. procRoot: the process table's folder.
bool FindProcess(const std::string& name, const std::string& procRoot = "/proc");

} // namespace zdPlatform
