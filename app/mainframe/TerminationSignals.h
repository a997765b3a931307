// A log-out or kill (SIGTERM, SIGINT) asks for the same clean shutdown as closing
// the main window: the request is delivered inside the event loop, where closing
// the window is safe.
#pragma once

#include <functional>

// The request runs on the user-interface thread, once per signal received. A signal
// that comes while modal prompts are open (the toolkit's dialogs and native boxes)
// answers each as its close box does, and any the answers lead to, and runs the
// request once they have all returned.
void OnTerminationSignals(std::function<void()> request);

// A signal asked for the shutdown: nobody may be there to answer a box at its end.
bool TerminationRequested();
