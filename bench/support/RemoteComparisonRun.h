// The window's folder engine comparing a local tree with its copy on an SFTP site as
// account "B", waited for on the toolkit's loop; the engine stays for what follows.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "folders/CDirResultNew.h"
#include "folders/FolderCompareHostFake.h"
#include "folders/FolderControllerFake.h"

#include <wx/app.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

struct RemoteComparisonRun
{
    FolderCompareHostFake host;
    FolderControllerFake controller{host};
    CDirResultNew engine{host, controller};

    RemoteComparisonRun(std::shared_ptr<orv::RemoteFiles> files, const std::string& served)
    {
        host.engine = &engine;
        host.settings.compareMethod = 0;
        host.settings.remote[1] = true;
        host.settings.remoteAddress[1] = orv::RemoteAddress{"B", wxString::FromUTF8(served)};
        host.settings.remoteFiles = std::move(files);
    }

    void Compare(const std::string& local)
    {
        std::atomic<bool> done{false};
        std::thread start([&]() {
            bool started = false;
            engine.GetDirResult(wxString::FromUTF8(local), "sftp://bench/tree/", wxString(), 0,
                                started, 0, nullptr, 0, 0, 0, false);
            done.store(true);
        });
        host.PumpUntil(
            [&]() {
                wxTheApp->ProcessPendingEvents();
                return done.load() && !engine.IsRunning();
            },
            std::chrono::minutes(10));
        start.join();
    }
};
