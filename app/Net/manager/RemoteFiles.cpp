#include "Net/manager/RemoteFiles.h"

#include "Net/manager/RemoteAddressResolution.h"

#include <wx/intl.h>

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

bool RemoteFiles::Rename(const RemoteAddress&, const wxString&, wxString& error, const RemoteStop&)
{
    error = _("Renaming files on a server is not available here.");
    return false;
}

wxString RemoteFiles::WrittenAddress(const wxString& address)
{
    return WrittenRemoteAddress(AccountList(), address);
}

std::vector<wxString> RemoteFiles::Notices(const wxString&)
{
    return {};
}

bool RemoteFiles::DownloadFiles(const wxString& accountId, std::vector<RemoteFileFetch>& files,
                                const RemoteStop& stop)
{
    bool all = true;
    for (RemoteFileFetch& file : files) {
        if (file.checksumKind)
            file.error = _("The server's checksums cannot be asked here.");
        else
            file.done = Download({accountId, file.remotePath}, file.localPath, file.error, stop);
        all = all && file.done;
    }
    return all;
}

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

wxString WrittenProgramAddress(const wxString& address)
{
    const std::shared_ptr<RemoteFiles> files = ProgramRemoteFiles();
    return files ? files->WrittenAddress(address) : WrittenRemoteAddress(AccountList(), address);
}

} // namespace orv
