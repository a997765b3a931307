/*
 * Decides for each deleted item between the trash and a permanent delete, and ties the second to
 * the question the user answered. Asking wraps the job's prompt, marks what would happen on each
 * side and records in m_toldForGood the paths a Yes released. Remove, bound by TakeRemovals,
 * repeats the checks on the item and its folder, tries the trash first and consults that record
 * only when no trash takes the item.
 */
#include "comparewindow/model/DeleteJobTrash.h"

#include "Config/NativePath.h"
#include "platform/Trash.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using zdPlatform::StepError;

namespace {

// The answers that delete (SyncRunHost::AskToDelete).
constexpr int kYes = 1;
constexpr int kYesToAll = 2;

std::string Joined(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

std::string ContainingFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Returns false so that a caller can fill the error and leave in one statement.
bool Fail(StepError& error, const std::string& item, const std::string& reason)
{
    error.step = "move " + item + " to the trash";
    error.reason = reason;
    return false;
}

// The folder the path names now is still the one open below the root: no link was
// swapped in above the item since it was reached.
bool SameFolder(const zdPlatform::ConfinedFolder& open, const std::string& path)
{
    struct stat reached;
    struct stat named;
    return ::fstat(open.Descriptor(), &reached) == 0 && ::stat(path.c_str(), &named) == 0 &&
           reached.st_dev == named.st_dev && reached.st_ino == named.st_ino;
}

} // namespace

DeleteJobTrash::DeleteJobTrash(const CDirMergeD3M& job, const bool trashSide[3])
{
    for (int side = 0; side < 3; ++side) {
        m_trashSide[side] = side < job.SideCount() && trashSide[side];
        if (m_trashSide[side])
            m_roots[side] = job.Root(side);
    }
}

// Each callback shares ownership of this object, which must therefore already be held by a
// shared_ptr; the same goes for Asking.
void DeleteJobTrash::TakeRemovals(CDirMergeD3M& job)
{
    for (int side = 0; side < job.SideCount(); ++side)
        if (m_trashSide[side])
            job.SetRemoval(side, [self = shared_from_this()](const DeleteData& entry, int on,
                                                             StepError& error) {
                return self->Remove(entry, on, error);
            });
}

bool DeleteJobTrash::GoesForGood(const std::string& path)
{
    // lstat looks at the entry itself, so a link whose target is gone still counts as existing.
    struct stat entry;
    return ::lstat(path.c_str(), &entry) == 0 &&
           ::access(ContainingFolder(path).c_str(), W_OK | X_OK) == 0 &&
           !zdPlatform::TrashCanTake(path);
}

SyncFolderJob::DeletePrompt DeleteJobTrash::Asking(SyncFolderJob::DeletePrompt prompt)
{
    return [self = shared_from_this(), prompt = std::move(prompt)](
               const wxString paths[3], const int present[3], int& choice, bool allowSideChoice) {
        int shown[3] = {};
        std::string native[3];
        for (int side = 0; side < 3; ++side) {
            // Plain presence stays the mark for a side outside the trash sides, and for an item
            // that neither test below claims, such as one in a folder without write access that no
            // trash takes.
            shown[side] = present[side] ? SyncFolderJob::kOnSide : SyncFolderJob::kNotOnSide;
            if (!present[side] || !self->m_trashSide[side])
                continue;
            native[side] = NativeBytes(paths[side].ToStdWstring());
            if (GoesForGood(native[side]))
                shown[side] = SyncFolderJob::kOnSideForGood;
            else if (zdPlatform::TrashCanTake(native[side]))
                shown[side] = SyncFolderJob::kOnSideToTrash;
        }
        // Without a prompt the answer is 4, which is neither Yes value, so nothing is released for
        // a permanent delete.
        const int answer = prompt ? prompt(paths, shown, choice, allowSideChoice) : 4;
        // A Yes to All releases just the paths of this question; a later item that is not asked
        // about gets no entry and is kept if no trash takes it.
        if (answer == kYes || answer == kYesToAll)
            for (int side = 0; side < 3; ++side)
                if (shown[side] == SyncFolderJob::kOnSideForGood)
                    self->m_toldForGood.insert(native[side]);
        return answer;
    };
}

bool DeleteJobTrash::Remove(const DeleteData& entry, int side, StepError& error)
{
    if (!m_folders[side])
        m_folders[side] = std::make_unique<OpenFolders>(m_roots[side]);
    const auto folder = m_folders[side]->Folder(entry.rel_folder, error);
    if (!folder || !zdPlatform::CheckItem(*folder, entry.item, entry.facts[side], error))
        return false;
    const std::string path = Joined(m_roots[side], Joined(entry.rel_folder, entry.item));
    // The trash calls below work by path, not by the opened folder, so the path must still lead to
    // that same folder.
    if (!SameFolder(*folder, ContainingFolder(path)))
        return Fail(error, entry.item, "its folder was replaced since the comparison");
    // Removing an entry needs write access to its folder, whatever takes it.
    if (::faccessat(folder->Descriptor(), ".", W_OK | X_OK, 0) != 0)
        return Fail(error, entry.item, std::strerror(errno));
    // Asked anew at removal: an item released for good still goes to the trash if one takes it
    // now. A failed move is reported and does not turn into a permanent delete.
    if (zdPlatform::TrashCanTake(path)) {
        std::string reason;
        return zdPlatform::MoveToTrash(path, &reason) || Fail(error, entry.item, reason);
    }
    // The record is matched byte for byte, so the path built here must be spelled as the
    // question's was.
    if (m_toldForGood.count(path))
        return zdPlatform::DeleteItemTree(*folder, entry.item, entry.facts[side], error);
    return Fail(error, entry.item,
                "no trash can take it, and it was not asked to go for good; kept");
}
