// A server file a folder session opens in a comparison of its own stands in the side's
// merged-files list, which the upload dialog offers ticked: its copy is fetched into the
// side's download folder first. That copy goes up later only while the server's file is
// still as it was listed before the fetch, so a newer file there is never replaced by
// an old copy. A file the list holds already keeps its copy, which is what waits to go
// up. Worker thread.
#pragma once

#include "FolderSynchronization/RemoteSyncSide.h"

// path: the file below the side's server folder. False with why when it is not a file
// there or could not be fetched; nothing is held then.
bool HoldOpenedServerFile(RemoteSyncSide& side, const wxString& path, wxString& why,
                          const RemoteSyncSide::Stop& stop);
