// Runs jobs that share no data side by side: all but the last on threads of their
// own, the last on the calling thread. Every thread is joined before it returns,
// also when a job throws; the first exception is then thrown again.
#pragma once

#include <functional>
#include <vector>

void RunSideBySide(const std::vector<std::function<void()>>& jobs);
