#include "duplicates/MemberCopies.h"

#include "Config/NativePath.h"

#include "duplicates/DuplicateActions.h"
#include "duplicates/DuplicateContent.h"
#include "platform/FileStatus.h"
#include "platform/TreeRemoval.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    if (!StillAsSeen(member, reason))
        return false;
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
    while (written) {
        const ssize_t got = stream->Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        written = got > 0 && write(fd, buffer, static_cast<size_t>(got)) == got;
        if (!written)
            reason = Reason(errno);
    }
    written = close(fd) == 0 && written;
    zdPlatform::FileStatus st;
    if (!written || !zdPlatform::StatusAt(AT_FDCWD, path, st, false)) {
        if (reason.empty())
            reason = Reason(errno);
        zdPlatform::RemoveTree(folder);
        return false;
    }
    m_copies.push_back({folder, path, st.size, st.modified, st.modifiedNanoseconds});
    copyPath = path;
    return true;
}

bool MemberCopies::Changed(const std::string& copyPath) const
{
    for (const Copy& copy : m_copies) {
        if (copy.path != copyPath)
            continue;
        zdPlatform::FileStatus st;
        if (!zdPlatform::StatusAt(AT_FDCWD, copy.path, st, false) || !S_ISREG(st.mode))
            return false; // gone or replaced: nothing to write back
        return st.size != copy.size || st.modified != copy.modified ||
               st.modifiedNanoseconds != copy.modifiedNanoseconds;
    }
    return false;
}

void MemberCopies::RemoveAll()
{
    for (const Copy& copy : m_copies)
        zdPlatform::RemoveTree(copy.folder);
    m_copies.clear();
}

std::vector<std::string> MemberCopies::ReleaseChanged()
{
    std::vector<std::string> kept;
    for (const Copy& copy : m_copies) {
        if (Changed(copy.path))
            kept.push_back(copy.path);
        else
            zdPlatform::RemoveTree(copy.folder);
    }
    m_copies.clear();
    return kept;
}
