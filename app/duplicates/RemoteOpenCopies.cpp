/*
 * Downloads a remote file into a folder of its own so that another program can open it. Fetch sets
 * copyPath only when the download succeeded and the size matches the record. Each folder is
 * remembered as soon as it exists, so one left by a failed Fetch also stays until the destructor
 * removes them all with their contents.
 */
#include "duplicates/RemoteOpenCopies.h"

#include "Config/NativePath.h"
#include "platform/ConfinedItems.h"
#include "platform/FileStatus.h"
#include "platform/TreeRemoval.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

RemoteOpenCopies::~RemoteOpenCopies()
{
    for (const std::string& folder : m_folders)
        zdPlatform::RemoveTree(folder);
}

bool RemoteOpenCopies::Fetch(orv::RemoteFiles* remote, const stDupFileData& file,
                             std::string& copyPath, wxString& reason)
{
    if (!remote) {
        reason = _("Remote files cannot be reached: remote files could not be started.");
        return false;
    }
    std::string folder = m_privateFolder + "/ZDXFDOpenRemote-XXXXXX";
    // The empty case is tested first, or the folder would be tried directly under "/". mkdtemp has
    // then not run and errno says nothing, so ENOENT supplies the reason.
    if (m_privateFolder.empty() || !mkdtemp(&folder[0])) {
        reason = wxString::FromUTF8(std::strerror(m_privateFolder.empty() ? ENOENT : errno));
        return false;
    }
    m_folders.push_back(folder);
    // The server's name only when it is one plain component.
    const std::string name = file.m_remotePath.AfterLast('/').utf8_string();
    // With a folder for each copy, two files both named "a.txt" do not collide.
    const std::string path = folder + "/" + (zdPlatform::IsPlainName(name) ? name : "file");
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = wxString::FromUTF8(std::strerror(errno));
        return false;
    }
    close(fd);
    zdPlatform::FileStatus st;
    if (!remote->Download({file.m_accountId, file.m_remotePath}, FromNativeBytes(path), reason,
                          orv::RemoteStop()))
        return false;
    if (!zdPlatform::StatusAt(AT_FDCWD, path, st, false)) {
        reason = wxString::FromUTF8(std::strerror(errno));
        return false;
    }
    if (st.size != file.m_size) {
        reason = _("The file has changed on the server since the search listed it.");
        return false;
    }
    copyPath = path;
    return true;
}
