/*
 * Takes a file's identity from its stat data, given or looked up by path, and compares identities
 * field by field.
 */
#include "textmodel/FileIdentity.h"

#include "files/MapFileSupport.h"

namespace {

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

std::optional<FileIdentity> FileIdentity::Of(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    FileIdentity identity;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = status.st_mtim;
    identity.changed = status.st_ctim;
    return identity;
}

std::optional<FileIdentity> FileIdentity::Of(const wxString& path)
{
    struct stat status;
    if (!zdxMapFileSupport::GetFileAttributes(path, status))
        return std::nullopt;
    return Of(status);
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    // The change time catches a rewrite that keeps the size and puts the modification time back,
    // since setting that time itself updates the change time.
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}
