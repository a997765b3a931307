// The find-duplicates window's own way to the servers. The window owns it and lets it
// go only after its search has ended, so no search reaches a server through it later.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <memory>

namespace orv {
class NetManager;
}

class zdxFindDuplicatesRemote
{
public:
    virtual ~zdxFindDuplicatesRemote() = default;
    // Null when the remote files could not be started.
    virtual std::shared_ptr<orv::RemoteFiles> Files() const = 0;
    // The manager whose remote file dialog picks the window's remote folders and shows a
    // found file's folder; null when it shows no windows.
    virtual orv::NetManager* Manager() const { return nullptr; }
};
