// Runs a remote request from the interface thread on a thread of its own, handling the
// program's queued events meanwhile but no user input: the answers of the remote-files
// manager arrive as queued events, which a nested wait for the request alone would not
// dispatch. From any other thread the work runs where it is called.
#pragma once

#include <functional>

void RunOffInterfaceThread(const std::function<void()>& work);
