/*
 * Proposes free names and makes, renames and removes entries through direct system calls. The name
 * proposal is only a look at the disk, so creation and renaming make their own exclusive check
 * when they act. Failures come back as values, with a message for renames and deletions.
 */
#include "places/model/PlaceEntries.h"

#include "files/FileOperations.h"
#include "places/model/EntryKinds.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLastCounter = 100;

wxString CheckDuplicate(const wxString& folder, wxString& name, const wxString& base,
                        bool (*taken)(const wxString&))
{
    if (folder.empty())
        return wxString();
    wxString candidate = base;
    wxString path = folder + "/" + candidate;
    // The unnumbered name is tried first, then the suffixes from 0: with "New Folder" and "New
    // Folder0" present, the result is "New Folder1". The counter limit ends the loop even if all
    // candidates exist.
    for (int counter = 0; taken(path) && counter <= kLastCounter; ++counter) {
        candidate = base + wxString::Format("%d", counter);
        path = folder + "/" + candidate;
    }
    name = candidate;
    return path;
}

wxString Errno(int error)
{
    return wxString(std::strerror(error));
}

} // namespace

wxString CheckDuplicateDir(const wxString& folder, wxString& name)
{
    return CheckDuplicate(folder, name, _("New Folder"), IsExistingFolder);
}

wxString CheckDuplicateFile(const wxString& folder, wxString& name)
{
    return CheckDuplicate(folder, name, _("New File"), IsExistingFile);
}

bool CreateNewFolder(const wxString& path)
{
    return !path.empty() && ::mkdir(path.fn_str(), 0755) == 0;
}

bool CreateNewFile(const wxString& path)
{
    if (path.empty())
        return false;
    // O_EXCL makes the existence check and the creation one step, and a dangling link at the path
    // also counts as existing.
    const int fd =
        ::open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return fd >= 0 && ::close(fd) == 0;
}

RenameResult RenameEntry(const wxString& folder, const wxString& oldName, const wxString& newName)
{
    // A "/" would move the entry to another folder, and a NUL would cut the name short in the C
    // string passed to the system.
    if (newName.empty() || newName == "." || newName == ".." || newName.Contains("/") ||
        newName.find(wxUniChar(0)) != wxString::npos)
        return {RenameOutcome::kBadName,
                wxString::Format(_("\"%s\" cannot be used as a name: a name may not be empty, "
                                   "\".\" or \"..\", nor hold \"/\"."),
                                 newName)};
    const wxString source = folder + "/" + oldName;
    const wxString target = folder + "/" + newName;
    struct stat status;
    // lstat sees a dangling link as an entry too. Renaming an existing entry to its own name also
    // ends here, as kTaken.
    if (::lstat(target.fn_str(), &status) == 0)
        return {RenameOutcome::kTaken, wxString()};
    // RENAME_NOREPLACE covers the time between the check above and this call: an entry that
    // appears then gives EEXIST.
    if (::renameat2(AT_FDCWD, source.fn_str(), AT_FDCWD, target.fn_str(), RENAME_NOREPLACE) == 0)
        return {RenameOutcome::kRenamed, wxString()};
    // Saved at once, since the string work below may change errno.
    const int error = errno;
    if (error == EEXIST)
        return {RenameOutcome::kTaken, wxString()};
    wxString reason = Errno(error);
    // Without the flag a rename could replace an entry made after the check.
    if (error == EINVAL || error == ENOSYS)
        reason = _("the file system cannot rename without the risk of replacing an entry");
    return {RenameOutcome::kFailed,
            wxString::Format(_("Could not rename \"%s\" to \"%s\": %s"), oldName, newName, reason)};
}

std::vector<DeletionResult> DeleteEntries(const std::vector<wxString>& paths)
{
    std::vector<DeletionResult> results;
    for (const wxString& path : paths) {
        // An empty path gets no result, so results can be shorter than paths; match them by path,
        // not by index.
        if (path.empty())
            continue;
        DeletionResult result{path};
        struct stat status;
        // With lstat a link to a folder is not a directory here and goes to unlink, which leaves
        // its target alone.
        if (::lstat(path.fn_str(), &status) != 0) {
            // Gone with a selected folder above it, or by another hand.
            result.removed = errno == ENOENT;
        } else if (S_ISDIR(status.st_mode)) {
            result.removed = ZDDeleteFolder(path);
        } else {
            result.removed = ::unlink(path.fn_str()) == 0;
        }
        if (!result.removed) {
            // Looked up again because the first lstat may have failed, leaving status unset.
            const bool folder = ::lstat(path.fn_str(), &status) == 0 && S_ISDIR(status.st_mode);
            const bool writable = ::access(path.fn_str(), W_OK) == 0;
            result.message =
                (folder ? "Error while deleting directory " : "Error while deleting file ") + path +
                (writable ? wxString() : _("\nPermission Denied!"));
        }
        results.push_back(result);
    }
    return results;
}
