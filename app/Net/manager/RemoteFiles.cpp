#include "Net/manager/RemoteFiles.h"

#include <mutex>

namespace orv {

namespace {

std::mutex& ProgramFilesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<RemoteFiles>& ProgramFiles()
{
    static std::shared_ptr<RemoteFiles> files;
    return files;
}

} // namespace

std::shared_ptr<RemoteFiles> ProgramRemoteFiles()
{
    std::lock_guard<std::mutex> lock(ProgramFilesMutex());
    return ProgramFiles();
}

void SetProgramRemoteFiles(std::shared_ptr<RemoteFiles> files)
{
    std::lock_guard<std::mutex> lock(ProgramFilesMutex());
    ProgramFiles().swap(files);
}

} // namespace orv
