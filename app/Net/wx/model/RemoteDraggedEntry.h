// What a row of the remote tree stands for when it is dragged.
#pragma once

#include "Net/forms/FileItem.h"

namespace orv {

// The row's own entry; a ".." row, which shows the listed folder (its remoteFolder),
// stands for that folder: the folder's name in the folder above it, or the listed
// folder whole where the path has no folder above it (the server's top, a folder
// right below it).
FileItem RemoteDraggedEntry(const FileItem& row);

} // namespace orv
