/*
 * Turns the search folders into one flat list of candidate records. Run reduces the folders to
 * roots and sends each to the remote lister, the tar reader or a recursive descent through
 * directory descriptors. The descent hands regular files to TakeFile, which filters and records
 * them and also reads the members of those that are tars. Two sets of (device, inode) pairs, kept
 * as long as the object lives, decide what has been met already. A path that fails goes into the
 * result's lists and the walk carries on with the next.
 */
#include "duplicates/DuplicateWalk.h"

#include "ArchivesModule/ArchiveKind.h"
#include "ArchivesModule/ArchiveReader.h"
#include "Config/NativePath.h"
#include "duplicates/RemoteSearchFolder.h"
#include "duplicates/SearchFolders.h"
#include "duplicates/zdxFDUtils.h"
#include "platform/TreeRemoval.h"

#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString Text(const std::string& native)
{
    return FromNativeBytes(native);
}

wxString WalkFailureReason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

// The folder with links resolved, or empty when it cannot be resolved.
std::string Resolved(const wxString& folder)
{
    // With a null second argument realpath allocates the result, so it is copied and then released
    // with free.
    char* real = realpath(NativeBytes(folder.ToStdWstring()).c_str(), nullptr);
    if (!real)
        return std::string();
    std::string path(real);
    free(real);
    return path;
}

// Strictly below: a folder is not inside itself. The "/" after the prefix keeps "/data/ab" out of
// "/data/a". The root has its own case because its path already ends in the slash that the test
// looks for after the prefix.
bool Inside(const std::string& path, const std::string& folder)
{
    if (folder == "/")
        return path != "/";
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

std::vector<std::string> SortedNames(DIR* dir, int& error)
{
    std::vector<std::string> names;
    // readdir returns null both at the end and on an error, and errno alone tells them apart. It
    // is cleared before each call so that a value left by other work is not taken for a listing
    // failure.
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    // Saved before the sort, which may change errno. The names read before a failure are still
    // returned.
    error = errno;
    // The order of the directory itself is arbitrary. Sorting makes the walk repeatable, and with
    // it which of several hard links in a folder is the one recorded.
    std::sort(names.begin(), names.end());
    return names;
}

// A cheap look at the name before the archive rules are asked.
bool MayBeTar(const std::string& name)
{
    return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".tar") == 0;
}

void Describe(stDupFileData& record, const zdPlatform::FileStatus& st)
{
    record.m_size = st.size;
    record.m_modified = wxDateTime(static_cast<time_t>(st.modified));
    if (st.hasBirth)
        record.m_created = wxDateTime(static_cast<time_t>(st.birth));
    record.m_mode = static_cast<int>(st.mode);
    record.m_permissions = zdxFDUtils::GetFilePermissions(st.mode);
    record.m_device = st.device;
    record.m_inode = st.inode;
    record.m_modifiedSeconds = st.modified;
    record.m_modifiedNanoseconds = st.modifiedNanoseconds;
}

} // namespace

// Compares each folder with all the others. With subfolders, "/a", "/a/b", "/a" leaves the first
// "/a": the second lies inside it and the third repeats an earlier one. Without subfolders "/a/b"
// stays too, as the search of "/a" would not reach it.
std::vector<wxString> SearchRoots(const std::vector<wxString>& folders, bool withSubfolders)
{
    std::vector<std::pair<std::string, wxString>> resolved;
    for (const wxString& folder : folders) {
        const std::string real = IsRemoteSearchFolder(folder) ? std::string() : Resolved(folder);
        // A folder that cannot be resolved keeps the path it was given, so it still becomes a root
        // and Run can report it. Remote folders are compared by their text.
        resolved.emplace_back(real.empty() ? NativeBytes(folder.ToStdWstring()) : real, folder);
    }
    std::vector<wxString> roots;
    for (size_t i = 0; i < resolved.size(); ++i) {
        bool dropped = false;
        for (size_t j = 0; j < resolved.size() && !dropped; ++j) {
            if (i == j)
                continue;
            // Requiring j < i keeps the first of several equal folders; without it they would drop
            // each other and none would be searched.
            const bool again = resolved[i].first == resolved[j].first && j < i;
            dropped = again || (withSubfolders && Inside(resolved[i].first, resolved[j].first));
        }
        if (!dropped)
            roots.push_back(resolved[i].second);
    }
    return roots;
}

DuplicateWalk::DuplicateWalk(const zdxDuplicateCriteria& criteria, ScanControl& control,
                             orv::RemoteFiles* remote)
    : m_criteria(criteria), m_control(control),
      m_filters(criteria.m_includeFilter, criteria.m_excludeFilter, criteria.m_excludeFolder),
      m_remote(remote)
{
}

bool DuplicateWalk::Run(WalkResult& result)
{
    const bool recurse = m_criteria.m_ignoreSubFolders != 1;
    RemoteSearchFolder remote(m_remote, m_criteria, m_filters, m_control);
    for (const wxString& root : SearchRoots(m_criteria.m_searchFolders, recurse)) {
        if (!m_control.Checkpoint())
            return false;
        if (IsRemoteSearchFolder(root)) {
            remote.Take(root, recurse, result);
            continue;
        }
        std::string path = NativeBytes(root.ToStdWstring());
        // Trailing slashes go so that joined paths hold no double slash; "/" itself stays.
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        zdPlatform::FileStatus st;
        // The folder the user named is followed when it is a link.
        if (!zdPlatform::StatusAt(AT_FDCWD, path, st, true)) {
            result.refusedFolders.push_back({root, WalkFailureReason(errno)});
            continue;
        }
        if (S_ISREG(st.mode) && ArchiveKindOfPath(root) == ArchiveKind::Tar) {
            // A tar named as a search folder gives its members but no record of its own. Its id
            // still joins the files taken, so a folder walked later does not take the archive
            // again.
            if (!m_seenFiles.insert({st.device, st.inode}).second)
                continue;
            stDupFileData archive;
            archive.m_path = Text(path);
            archive.m_nativePath = path;
            Describe(archive, st);
            WalkTar(archive, recurse, result);
            continue;
        }
        if (!S_ISDIR(st.mode)) {
            result.refusedFolders.push_back(
                {root, _("It is not a folder or an uncompressed tar archive.")});
            continue;
        }
        // O_DIRECTORY makes the open fail if the path has stopped being a folder since its status
        // was read.
        const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            result.unreadable.push_back({Text(path), WalkFailureReason(errno)});
            continue;
        }
        // WalkFolder closes the descriptor it is given; a folder met before is not walked, so its
        // descriptor is closed here.
        if (m_seenFolders.insert({st.device, st.inode}).second)
            WalkFolder(fd, path, recurse, result);
        else
            close(fd);
    }
    // A stop inside a folder or an archive only ends the loops there, so the control is asked once
    // more before the walk counts as complete.
    return !m_control.Stopped();
}

// Takes ownership of fd.
void DuplicateWalk::WalkFolder(int fd, const std::string& path, bool recurse, WalkResult& result)
{
    // On success the stream owns fd and closedir releases it; on failure fd is still open and has
    // to be closed by hand, after errno has been read.
    DIR* dir = fdopendir(fd);
    if (!dir) {
        result.unreadable.push_back({Text(path), WalkFailureReason(errno)});
        close(fd);
        return;
    }
    int listError = 0;
    const std::vector<std::string> names = SortedNames(dir, listError);
    if (listError)
        result.unreadable.push_back({Text(path), WalkFailureReason(listError)});
    const std::string prefix = path == "/" ? path : path + "/";
    for (const std::string& name : names) {
        if (!m_control.Checkpoint())
            break;
        if (m_criteria.m_ignoreHiddenFiles == 1 && name[0] == '.')
            continue;
        const std::string full = prefix + name;
        zdPlatform::FileStatus st;
        // Looked up relative to the open folder and without following links. A link is therefore
        // neither a folder nor a regular file here and falls through both branches below.
        if (!zdPlatform::StatusAt(dirfd(dir), name, st, false)) {
            result.unreadable.push_back({Text(full), WalkFailureReason(errno)});
            continue;
        }
        if (S_ISDIR(st.mode)) {
            if (!recurse || !m_filters.EnumerateDir(Text(full), true))
                continue;
            if (m_criteria.m_ignoreRecyclebinFiles == 1 && zdxFDUtils::IsRecyclebinPath(Text(full)))
                continue;
            // Asked after the filters, so a folder excluded under one path can still be walked
            // under another. This also ends the descent when a bind mount leads back to a folder
            // above.
            if (!m_seenFolders.insert({st.device, st.inode}).second)
                continue;
            // O_NOFOLLOW refuses a name that has become a link since its status was read. The
            // parent stays open during the recursion, which costs a descriptor for each level.
            const int sub =
                openat(dirfd(dir), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0)
                result.unreadable.push_back({Text(full), WalkFailureReason(errno)});
            else
                WalkFolder(sub, full, true, result);
        } else if (S_ISREG(st.mode)) {
            TakeFile(full, name, st, result);
        }
    }
    closedir(dir);
}

void DuplicateWalk::TakeFile(const std::string& path, const std::string& name,
                             const zdPlatform::FileStatus& st, WalkResult& result)
{
    const wxString text = Text(path);
    if (m_filters.HasFolderPatterns() && !m_filters.EnumerateDir(text, false))
        return;
    if (m_filters.HasFilePatterns() && !m_filters.EnumerateFile(Text(name)))
        return;
    if (!zdxFDUtils::ApplyIgnoreOptions(m_criteria, text, st.size))
        return;
    // Comes last so that a rejected name does not use up the file's id: if "a.tmp" and "b.txt" are
    // hard links and "*.tmp" is excluded, "b.txt" is still taken.
    if (!m_seenFiles.insert({st.device, st.inode}).second)
        return;
    result.files.emplace_back();
    stDupFileData& record = result.files.back();
    record.m_path = text;
    record.m_nativePath = path;
    Describe(record, st);
    // A tar met in a folder keeps its own record as well, so it can match as a whole while its
    // members match singly. Its members are read only when subfolders are searched.
    if (m_criteria.m_ignoreSubFolders != 1 && MayBeTar(name) &&
        ArchiveKindOfPath(text) == ArchiveKind::Tar)
        WalkTar(stDupFileData(record), true, result);
}

void DuplicateWalk::WalkTar(const stDupFileData& archive, bool recurse, WalkResult& result)
{
    const std::string native = archive.NativePath();
    const int fd = open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        result.unreadable.push_back({archive.m_path, WalkFailureReason(errno)});
        return;
    }
    // A file that does not read as a tar to its end is no archive: it stays the plain
    // file it is, matched by its bytes, and none of its members count.
    std::vector<stDupFileData> members;
    // Members are gathered apart and joined to the result only on success, so an archive that
    // breaks off halfway leaves none behind.
    if (WalkTarMembers(archive, fd, recurse, members))
        result.files.insert(result.files.end(), members.begin(), members.end());
    close(fd);
}

bool DuplicateWalk::WalkTarMembers(const stDupFileData& archive, int fd, bool recurse,
                                   std::vector<stDupFileData>& members)
{
    ArchiveReader reader;
    if (!reader.OpenDescriptor(fd, ArchiveKind::Tar, wxString()))
        return false;
    // The archive's own path has to pass the folder filters too, since a tar given as a search
    // folder has not been through TakeFile.
    const bool archivePasses = m_filters.EnumerateDir(archive.m_path, false);
    wxString root; // with subfolders ignored: the top folder when the archive starts with one
    bool first = true;
    ArchiveEntry entry;
    // Counts every step, skipped ones included, because the loop header advances it on continue
    // too. For a folder, "a.txt", a link and "b.txt", the files get 1 and 3: positions in the
    // archive, not among the candidates.
    std::uint64_t index = 0;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;
         ++index) {
        if (step == ArchiveReader::Step::Failed || !m_control.Checkpoint())
            return false;
        if (first && step == ArchiveReader::Step::Entry && entry.type == ArchiveEntryType::Folder &&
            !entry.name.Contains("/"))
            root = entry.name;
        first = false;
        // Only regular files are candidates: links, devices and refused names are not.
        if (step != ArchiveReader::Step::Entry || entry.type != ArchiveEntryType::File)
            continue;
        const wxString memberPath = archive.m_path + "/" + entry.name;
        const wxString fileName = zdxFDUtils::GetFileName(entry.name);
        if (!m_filters.EnumerateDir(memberPath, false) || !archivePasses ||
            !m_filters.EnumerateFile(fileName) ||
            !zdxFDUtils::ApplyIgnoreOptions(m_criteria, memberPath, entry.size))
            continue;
        // Without subfolders only the top level counts. If the archive starts with the folder
        // "proj", "proj/a.txt" is taken and "proj/src/b.c" is not; if it starts with anything
        // else, root is empty and only names without a slash are taken.
        const wxString parent = entry.name.Contains("/") ? entry.name.BeforeLast('/') : wxString();
        if (!recurse && parent != root)
            continue;
        if (m_criteria.m_ignoreHiddenFiles == 1 && fileName.StartsWith("."))
            continue;
        stDupFileData member;
        member.m_path = memberPath;
        member.m_size = entry.size;
        member.m_modified = wxDateTime(static_cast<time_t>(entry.mtime));
        member.m_entryName = entry.name;
        member.m_isArchiveMember = true;
        // Device, inode and the raw modification time are those of the archive on disk, the same
        // for all its members; the size and m_modified come from the entry.
        member.m_device = archive.m_device;
        member.m_inode = archive.m_inode;
        member.m_modifiedSeconds = archive.m_modifiedSeconds;
        member.m_modifiedNanoseconds = archive.m_modifiedNanoseconds;
        member.m_archivePath = archive.NativePath();
        member.m_memberIndex = index;
        members.push_back(member);
    }
    return true;
}
