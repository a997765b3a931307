// A log-out or kill (SIGTERM, SIGINT) asks for the same clean shutdown as closing
// the main window: the request is delivered inside the event loop, where closing
// the window is safe.
#pragma once

#include <functional>

// The request runs on the user-interface thread, once per signal received.
void OnTerminationSignals(std::function<void()> request);
