// Tells a waiting process that the main window is shown and idle: when the
// environment names a descriptor in ZANDOLIN_READY_FD, one line goes to it. Tests
// and the start-up benchmark wait on it instead of guessing a delay.
#pragma once

namespace StartupReadiness {

bool Requested();
// Writes "ready" once and closes the descriptor.
void Report();

} // namespace StartupReadiness
