/*
 * Copies a file to its backup and keeps path, device and inode of each copy made, so that a later
 * delete can tell the session's own backup from another file of that name. Create writes the copy
 * and then its record; IsOwn and DeleteOwn both go through Find, which holds the record against
 * what is on disk now.
 */
#include "textcompare/MergeBackups.h"

#include "platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool CopyAll(int from, int to)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        // A write may take fewer bytes than asked: of 65536 read, 40000 may go first and the other
        // 25536 follow from offset 40000.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

} // namespace

std::vector<MergeBackups::Made>::const_iterator MergeBackups::Find(const wxString& backup) const
{
    // The name itself is looked at, so a symbolic link put there later does not match, even one
    // that points to the backup.
    struct stat status;
    if (::lstat(backup.fn_str(), &status) != 0)
        return m_made.end();
    return std::find_if(m_made.begin(), m_made.end(), [&](const Made& made) {
        return made.path == backup && made.device == status.st_dev && made.inode == status.st_ino;
    });
}

bool MergeBackups::IsOwn(const wxString& path) const
{
    return Find(BackupPath(path)) != m_made.end();
}

bool MergeBackups::RemoveIfOwn(const wxString& backup)
{
    const auto made = Find(backup);
    if (made == m_made.end())
        return false;
    // The record goes first: after a failed unlink the file no longer counts as the session's own.
    m_made.erase(made);
    return ::unlink(backup.fn_str()) == 0;
}

bool MergeBackups::DeleteOwn(const wxString& path)
{
    return RemoveIfOwn(BackupPath(path));
}

bool MergeBackups::Create(const wxString& path)
{
    const wxString backup = BackupPath(path);
    const int from = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    struct stat original;
    // A directory can be opened for reading too, so the type is checked on the descriptor.
    if (::fstat(from, &original) != 0 || !S_ISREG(original.st_mode)) {
        ::close(from);
        return false;
    }
    // The copy takes the place of whatever has the backup's name only once it is whole;
    // a link of that name is replaced, never written through.
    zdPlatform::ReplacementFile copy(std::string(backup.fn_str()),
                                     zdPlatform::ReplacementFile::Naming::Unnamed);
    struct stat made;
    const bool done = copy.Create() && CopyAll(from, copy.Descriptor()) &&
                      ::fstat(copy.Descriptor(), &made) == 0 &&
                      copy.Commit(original.st_mode & 07777);
    ::close(from);
    if (!done)
        return false;
    // An earlier record of this name describes the file just replaced; one record per name stays.
    m_made.erase(std::remove_if(m_made.begin(), m_made.end(),
                                [&](const Made& earlier) { return earlier.path == backup; }),
                 m_made.end());
    m_made.push_back({backup, made.st_dev, made.st_ino});
    return true;
}
