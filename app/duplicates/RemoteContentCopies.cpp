/*
 * Downloads remote files under numbered names so that a search can read their content locally. The
 * first Fetch makes the common folder through MakeFolder and later ones reuse it; each call takes
 * its own number, downloads, and checks the size before it sets m_contentCopy, which Release uses
 * to delete the copy. The destructor removes the folder with whatever is left in it, so it must
 * run after the last reader is done.
 */
#include "duplicates/RemoteContentCopies.h"

#include "Config/NativePath.h"
#include "platform/FileStatus.h"
#include "platform/TreeRemoval.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

RemoteContentCopies::RemoteContentCopies(orv::RemoteFiles* remote, std::string privateFolder,
                                         std::function<bool()> stop)
    : m_remote(remote), m_privateFolder(std::move(privateFolder)), m_stop(std::move(stop))
{
}

RemoteContentCopies::~RemoteContentCopies()
{
    if (!m_folder.empty())
        zdPlatform::RemoveTree(m_folder);
}

bool RemoteContentCopies::MakeFolder(wxString& reason)
{
    // Held across mkdtemp, so that two threads arriving together make one folder. Once set,
    // m_folder stays the same until destruction, so Fetch can read it without the lock after this
    // call.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_folder.empty())
        return true;
    if (m_privateFolder.empty()) {
        reason = _("There is no private folder for copies of remote files.");
        return false;
    }
    std::string folder = m_privateFolder + "/ZDXFDRemote-XXXXXX";
    if (!mkdtemp(&folder[0])) {
        reason = wxString::FromUTF8(std::strerror(errno));
        return false;
    }
    m_folder = folder;
    return true;
}

bool RemoteContentCopies::Fetch(stDupFileData& file, wxString& reason)
{
    if (!m_remote) {
        reason = _("Remote files cannot be reached: remote files could not be started.");
        return false;
    }
    if (!MakeFolder(reason))
        return false;
    // Our own names: nothing the server says goes into a local path.
    const std::string path = m_folder + "/" + std::to_string(m_next++);
    // Made empty with mode 0600 and closed at once; Download gets only the path.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = wxString::FromUTF8(std::strerror(errno));
        return false;
    }
    close(fd);
    const orv::RemoteAddress address{file.m_accountId, file.m_remotePath};
    wxString error;
    zdPlatform::FileStatus st;
    if (!m_remote->Download(address, FromNativeBytes(path), error, m_stop)) {
        reason = error;
    } else if (!zdPlatform::StatusAt(AT_FDCWD, path, st, false)) {
        reason = wxString::FromUTF8(std::strerror(errno));
    } else if (st.size != file.m_size) {
        reason = _("The file has changed on the server since the search listed it.");
    } else {
        file.m_contentCopy = path;
        return true;
    }
    // Each failed branch above ends here: the copy, perhaps partial, is deleted and m_contentCopy
    // stays untouched.
    unlink(path.c_str());
    return false;
}

// Clearing the path makes a second call do nothing.
void RemoteContentCopies::Release(stDupFileData& file)
{
    if (file.m_contentCopy.empty())
        return;
    unlink(file.m_contentCopy.c_str());
    file.m_contentCopy.clear();
}
