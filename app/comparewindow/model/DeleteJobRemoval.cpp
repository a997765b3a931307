/*
 * Installs itself as the removal callback of a job's folder sides and deletes each item through an
 * opened folder, not by its path. TakeRemovals binds the callbacks; Remove then checks the item
 * against its recorded facts, the path against the opened folder and the folder's permissions
 * before it deletes. A check that fails ends the removal with the item still in place.
 */
#include "comparewindow/model/DeleteJobRemoval.h"

#include "platform/ConfinedItems.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using zdPlatform::StepError;

namespace {

std::string Joined(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

std::string ContainingFolder(const std::string& path)
{
    // "/a" yields "/", because cutting at the slash would leave an empty path.
    const size_t slash = path.rfind('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool Fail(StepError& error, const std::string& item, const std::string& reason)
{
    error.step = "delete " + item;
    error.reason = reason;
    return false;
}

// The folder the path names now is still the one open below the root: no link was
// swapped in above the item since it was reached.
bool SameFolder(const zdPlatform::ConfinedFolder& open, const std::string& path)
{
    // Device and inode together identify a folder; stat follows links, so a path redirected to
    // another folder gives a different pair.
    struct stat reached;
    struct stat named;
    return ::fstat(open.Descriptor(), &reached) == 0 && ::stat(path.c_str(), &named) == 0 &&
           reached.st_dev == named.st_dev && reached.st_ino == named.st_ino;
}

} // namespace

DeleteJobRemoval::DeleteJobRemoval(const CDirMergeD3M& job, const bool folderSide[3])
{
    for (int side = 0; side < 3; ++side) {
        m_folderSide[side] = side < job.SideCount() && folderSide[side];
        if (m_folderSide[side])
            m_roots[side] = job.Root(side);
    }
}

void DeleteJobRemoval::TakeRemovals(CDirMergeD3M& job)
{
    // The callback captures a shared pointer, so a shared_ptr must already own this object; it
    // then lives as long as the callback does.
    for (int side = 0; side < job.SideCount(); ++side)
        if (m_folderSide[side])
            job.SetRemoval(side, [self = shared_from_this()](const DeleteData& entry, int on,
                                                             StepError& error) {
                return self->Remove(entry, on, error);
            });
}

bool DeleteJobRemoval::Remove(const DeleteData& entry, int side, StepError& error)
{
    // Opened at the side's first removal and reused for its later ones.
    if (!m_folders[side])
        m_folders[side] = std::make_unique<OpenFolders>(m_roots[side]);
    const auto folder = m_folders[side]->Folder(entry.rel_folder, error);
    if (!folder || !zdPlatform::CheckItem(*folder, entry.item, entry.facts[side], error))
        return false;
    const std::string path = Joined(m_roots[side], Joined(entry.rel_folder, entry.item));
    if (!SameFolder(*folder, ContainingFolder(path)))
        return Fail(error, entry.item, "its folder was replaced since the comparison");
    // Removing an entry needs write access to its folder.
    if (::faccessat(folder->Descriptor(), ".", W_OK | X_OK, 0) != 0)
        return Fail(error, entry.item, std::strerror(errno));
    return zdPlatform::DeleteItemTree(*folder, entry.item, entry.facts[side], error);
}
