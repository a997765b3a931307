// A line to a process that waits for this one to reach a point: the waiter names an
// inherited descriptor in an environment variable; one line goes to it, once. Tests
// and benchmarks wait on it instead of guessing a delay.
#pragma once

namespace WaitingPipe {

// The variable names a usable descriptor.
bool Requested(const char* variable);
// Writes line to it and closes it; the variable is removed, so this is done once.
void Report(const char* variable, const char* line);

} // namespace WaitingPipe
