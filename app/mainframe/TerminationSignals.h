// A log-out or kill (SIGTERM, SIGINT) asks for the same clean shutdown as closing
// the main window: the request is delivered inside the event loop, where closing
// the window is safe.
#pragma once

#include <functional>

// The request runs on the user-interface thread, once per signal received. A signal
// that comes while modal prompts are open answers them with Cancel (native ones are
// waited for) and runs the request once they have all returned.
void OnTerminationSignals(std::function<void()> request);
