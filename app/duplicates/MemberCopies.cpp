/*
 * Hands out tar members as ordinary files and later carries edits back. Extract streams a member
 * into a fresh folder and records the size and modification time of the finished copy; CopyChanged
 * compares the disk with that record, and Changed, Release and WriteBack decide by its answer.
 * WriteBack groups changed copies by archive, so that one rewrite serves them together. Both
 * WriteBack and Release empty the list, so the destructor finds nothing after a WriteBack and
 * leaves the copies that failed on disk.
 */
#include "duplicates/MemberCopies.h"

#include "Config/NativePath.h"

#include "duplicates/DuplicateActions.h"
#include "duplicates/DuplicateContent.h"
#include "duplicates/MemberRewrite.h"
#include "platform/FdWrites.h"
#include "platform/FileStatus.h"
#include "platform/TreeRemoval.h"

#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString Reason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

} // namespace

bool MemberCopies::Extract(const stDupFileData& member, std::string& copyPath, wxString& reason)
{
    if (!member.m_isArchiveMember) {
        reason = _("Only members of an archive are extracted.");
        return false;
    }
    // Asked before anything is made on disk, so a refusal here leaves nothing to clean up.
    if (!StillAsSeen(member, reason))
        return false;
    // mkdtemp overwrites the six X in place, so afterwards the string holds the real folder name.
    std::string folder = m_privateFolder + "/ZDXFDOpenTar-XXXXXX";
    if (!mkdtemp(&folder[0])) {
        reason = Reason(errno);
        return false;
    }
    // The member's own file name, one component: the name rule keeps "/" and ".." out.
    const std::string name = NativeBytes(member.m_entryName.AfterLast('/').ToStdWstring());
    const std::string path = folder + "/" + name;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = Reason(errno);
        zdPlatform::RemoveTree(folder);
        return false;
    }
    std::unique_ptr<ContentStream> stream = OpenContent(member, reason);
    bool written = stream != nullptr;
    char buffer[65536];
    // A null stream skips the loop. reason doubles as the error flag: after each block, text in it
    // ends the copying as failed, while a read of 0 bytes ends it as complete.
    while (written) {
        const ssize_t got = stream->Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0)
            reason = stream->Failure();
        else if (!zdPlatform::WriteAll(fd, buffer, static_cast<size_t>(got)))
            reason = Reason(errno);
        written = reason.empty();
    }
    // close stands first so that it runs after a failed copy too; an error it reports also makes
    // the copy a failure.
    written = close(fd) == 0 && written;
    zdPlatform::FileStatus st;
    if (!written || !zdPlatform::StatusAt(AT_FDCWD, path, st, false)) {
        if (reason.empty())
            reason = Reason(errno);
        zdPlatform::RemoveTree(folder);
        return false;
    }
    // Size and time are those found after the close, so the extraction's own writing does not
    // count as a change.
    m_copies.push_back({member, folder, path, st.size, st.modified, st.modifiedNanoseconds});
    copyPath = path;
    return true;
}

// Goes by size and time without reading the bytes. An edit that leaves 120 bytes at 120 within the
// same second still shows through the nanoseconds.
bool MemberCopies::CopyChanged(const Copy& copy) const
{
    zdPlatform::FileStatus st;
    if (!zdPlatform::StatusAt(AT_FDCWD, copy.path, st, false) || !S_ISREG(st.mode))
        return false; // gone or replaced: nothing to write back
    return st.size != copy.size || st.modified != copy.modified ||
           st.modifiedNanoseconds != copy.modifiedNanoseconds;
}

// A path that is not in the list counts as unchanged.
bool MemberCopies::Changed(const std::string& copyPath) const
{
    for (const Copy& copy : m_copies)
        if (copy.path == copyPath)
            return CopyChanged(copy);
    return false;
}

void MemberCopies::Release()
{
    for (const Copy& copy : m_copies)
        if (!CopyChanged(copy))
            zdPlatform::RemoveTree(copy.folder);
    m_copies.clear();
}

std::vector<MemberCopies::WriteBackFailure> MemberCopies::WriteBack()
{
    std::vector<WriteBackFailure> failures;
    // The pointers lead into m_copies, which must not grow or be cleared until both loops below
    // are done.
    std::map<std::string, std::vector<const Copy*>> changed; // by archive
    for (const Copy& copy : m_copies)
        if (CopyChanged(copy))
            changed[copy.member.m_archivePath].push_back(&copy);
    for (const auto& archive : changed) {
        MemberChanges changes;
        std::map<std::uint64_t, int> copiesOf;
        // Counts edited copies for each member. Two edited copies of member 4 give 2, and both are
        // refused below, so neither edit silently overwrites the other.
        for (const Copy* copy : archive.second)
            ++copiesOf[copy->member.m_memberIndex];
        std::vector<const Copy*> written;
        for (const Copy* copy : archive.second) {
            wxString reason;
            if (copiesOf[copy->member.m_memberIndex] > 1)
                reason = _("The member was changed in more than one copy.");
            else if (!StillAsSeen(copy->member, reason))
                reason = _("The archive has changed since the member was copied out: ") + reason;
            if (!reason.empty()) {
                failures.push_back({copy->member.m_path, copy->path, reason});
                continue;
            }
            changes.replaced[copy->member.m_memberIndex] = {copy->member.m_entryName,
                                                            FromNativeBytes(copy->path)};
            written.push_back(copy);
        }
        wxString reason;
        // With no acceptable copy the archive is not touched. A failed rewrite applies none of its
        // changes, so each copy meant for it is reported; other archives go on.
        if (written.empty() || RewriteMembers(FromNativeBytes(archive.first), changes, reason))
            continue;
        for (const Copy* copy : written)
            failures.push_back({copy->member.m_path, copy->path, reason});
    }
    for (const Copy& copy : m_copies) {
        // Unchanged copies are never among the failures, so their folders go along with those
        // written back.
        const bool kept =
            std::any_of(failures.begin(), failures.end(),
                        [&copy](const WriteBackFailure& f) { return f.copy == copy.path; });
        if (!kept)
            zdPlatform::RemoveTree(copy.folder);
    }
    m_copies.clear();
    return failures;
}
