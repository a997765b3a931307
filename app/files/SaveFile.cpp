/*
 * Writes new content to a file beside the target and renames it into place. The calls go in the
 * order Create, Write as often as needed, Finish, Replace. m_fd tells whether the file is still
 * open and m_created whether a file on disk is ours to remove, which the destructor does when
 * Replace did not succeed. The failing steps record their error number through Failed.
 */
#include "files/SaveFile.h"

#include "files/MapFileSupport.h"
#include "platform/CreationMask.h"
#include "platform/PlacedEntries.h"

#include <wx/filename.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A target that is a symbolic link is replaced where the link points, so that the
// link stays.
wxString ResolveTarget(const wxString& target)
{
    // lstat looks at the link itself, where stat would already follow it.
    struct stat status;
    if (::lstat(target.fn_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return target;
    char resolved[PATH_MAX];
    if (!::realpath(target.fn_str(), resolved))
        return target;
    return wxString(resolved, *wxConvFileName);
}

} // namespace

// m_target must stay declared before m_path: members are initialised in that order, and m_path is
// built from it.
SaveFile::SaveFile(const wxString& target)
    : m_target(ResolveTarget(target.Left(zdxMapFileSupport::kPathChars))), m_path(m_target + ".SBK")
{
}

SaveFile::~SaveFile()
{
    Close();
    if (m_created) {
        ::unlink(m_path.fn_str());
        zdPlatform::NoteGone(std::string(m_path.fn_str()));
    }
}

bool SaveFile::Create()
{
    const wxFileName name(m_path);
    const wxString folder = name.GetPath();
    if (!folder.empty() && !wxFileName::DirExists(folder) &&
        !wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL))
        return Failed(errno);
    if (!OpenExclusive())
        return Failed(errno);
    struct stat status;
    const bool stated = ::fstat(m_fd, &status) == 0;
    if (!stated || !S_ISREG(status.st_mode)) {
        // errno is saved before Close can change it. m_created is still false here, so the
        // destructor leaves the entry alone.
        const int error = stated ? EINVAL : errno;
        Close();
        return Failed(error);
    }
    m_created = true;
    zdPlatform::NotePlaced(std::string(m_path.fn_str()));
    return true;
}

// A file already at "<target>.SBK" is not ours (a link, or what another program or an
// earlier crash left): it stays, and a numbered name beside it takes its place.
bool SaveFile::OpenExclusive()
{
    const wxString base = m_path;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (attempt > 0)
            m_path = wxString::Format("%s.%d", base, attempt);
        // O_EXCL makes the check for an existing name and the creation one step. With 0600 only
        // the owner can open the file until Finish sets the final bits.
        m_fd = ::open(m_path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            return true;
        // Only a taken name is worth another attempt; other errors end the search. The names tried
        // are .SBK, then .SBK.1 up to .SBK.99.
        if (errno != EEXIST)
            break;
    }
    m_path = base;
    return false;
}

bool SaveFile::Write(const void* bytes, std::size_t length)
{
    const auto* at = static_cast<const char*>(bytes);
    while (length > 0 && m_fd >= 0) {
        const ssize_t written = ::write(m_fd, at, length);
        // An interrupted write is repeated, and a partial one continues behind the bytes already
        // written.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Failed(written < 0 ? errno : ENOSPC);
        at += written;
        length -= static_cast<std::size_t>(written);
    }
    // Bytes left over mean that no file was open; a write of length 0 succeeds even then.
    return length == 0 || Failed(EBADF);
}

bool SaveFile::Close()
{
    if (m_fd < 0)
        return true;
    const int result = ::close(m_fd);
    // The descriptor is forgotten even when close fails, because its number may soon belong to
    // another file.
    m_fd = -1;
    return result == 0;
}

bool SaveFile::Finish()
{
    if (m_fd < 0)
        return Failed(EBADF);
    struct stat status;
    mode_t mode = 0;
    if (::stat(m_target.fn_str(), &status) == 0)
        mode = status.st_mode & 07777;
    else
        mode = m_newFileMode >= 0 ? static_cast<mode_t>(m_newFileMode) : zdPlatform::NewFileMode();
    // A failed step does not end the sequence, so the file is closed in any case, but each step
    // must succeed for a true result. The flush has to precede the rename, so that the target's
    // name does not come to stand for content not yet on disk.
    const bool kept = ::fchmod(m_fd, mode) == 0;
    if (!kept)
        Failed(errno);
    const bool synced = ::fsync(m_fd) == 0;
    if (!synced)
        Failed(errno);
    const bool closed = Close();
    if (!closed)
        Failed(errno);
    return closed && kept && synced;
}

bool SaveFile::Replace()
{
    // Call this only after Finish returned true: tested here is just that the file was created and
    // is closed.
    if (m_fd >= 0 || !m_created)
        return Failed(EBADF);
    if (::rename(m_path.fn_str(), m_target.fn_str()) != 0)
        return Failed(errno);
    zdPlatform::NoteGone(std::string(m_path.fn_str()));
    // The old name is no longer ours, so the destructor must not unlink it.
    m_created = false;
    return true;
}

bool SaveFile::Failed(int error)
{
    // Later failures often only follow from the first, so they do not replace it.
    if (m_error == 0)
        m_error = error;
    return false;
}
