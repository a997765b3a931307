// The main window's start-up of the program's remote files. The sessions it opens with
// the program start comparing before its remote-files manager is made; a session that
// reaches for a remote file meanwhile waits for the start-up to end instead of being
// told that remote files could not be started.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <memory>

namespace orv {

// Any thread. Set by the main window around its start-up; false before and after.
void SetRemoteFilesStarting(bool starting);

// Any thread but the user-interface one while it starts. The program's remote files
// (ProgramRemoteFiles) once no start-up runs, or earlier when they are there; null when
// they could not be started, or when stop turned true while waiting.
std::shared_ptr<RemoteFiles> AwaitProgramRemoteFiles(const RemoteStop& stop);

} // namespace orv
