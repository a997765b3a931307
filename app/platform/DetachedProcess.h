// Starts a program and lets it run on its own: the caller does not wait for it,
// and a background reaper collects its exit status so no zombie is left behind.
#pragma once

#include <string>
#include <vector>

namespace zdPlatform {

// argv[0] is looked up along PATH when it holds no "/"; every entry reaches the
// program as one literal argument (no shell). Standard input is /dev/null.
// False when the program could not be started.
bool StartDetached(const std::vector<std::string>& argv);
// The same with workingFolder as the program's current folder; false also when the
// folder cannot be entered.
bool StartDetachedIn(const std::vector<std::string>& argv, const std::string& workingFolder);

} // namespace zdPlatform
