/*
 * Works out what a path means when it points into an archive, and adds up the bytes below real
 * folders on the disk. ArchiveEntryOf and IsMergeOperationsItemToAdd cut the archive's path off
 * the front of a longer one, and match it only at a separator, so /x/a.zip does not claim
 * /x/a.zipper. GetDirDetails goes through CountTree and reads no archive.
 */
#include "comparewindow/model/FolderArchivePaths.h"

#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <wx/tokenzr.h>

namespace {

wxString ArchivePathWithSlash(const wxString& path)
{
    return path.EndsWith("/") ? path : path + "/";
}

wxString CollapseSlashes(wxString path)
{
    // One pass turns "a////b" into "a//b", so the replacement repeats until a pass changes
    // nothing.
    while (path.Replace("//", "/") > 0) {
    }
    return path;
}

// path is inside (or is) the archive file archive, at a separator.
bool Inside(const wxString& path, const wxString& archive)
{
    if (archive.empty() || !path.StartsWith(archive))
        return false;
    return path.length() == archive.length() || path[archive.length()] == '/' ||
           archive.EndsWith("/");
}

// The path inside the archive of name in folder (folder inside the archive).
wxString Within(const wxString& folder, const wxString& archive, const wxString& name)
{
    // With folder "/x/a.zip/docs", archive "/x/a.zip" and name "r.txt", cutting 8 characters
    // leaves "/docs/r.txt", and the result is "docs/r.txt".
    wxString rest = (ArchivePathWithSlash(folder) + name).Mid(archive.length());
    if (rest.StartsWith("/"))
        rest = rest.Mid(1);
    return rest;
}

bool SafeComponent(const wxString& part)
{
    return !part.empty() && part != "." && part != "..";
}

std::string NativeOrEmpty(const wxString& path)
{
    const wxScopedCharBuffer bytes = path.fn_str();
    return bytes.data() ? std::string(bytes.data()) : std::string();
}

// The folder must end in "/", as names are appended to it directly. Subfolders are entered
// whatever the filter says, since it is matched against the full paths of files; a folder adds no
// bytes of its own.
uint64_t CountTree(const std::string& folder, bool* emptyFileSeen, const std::string& filter)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    uint64_t total = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name == "." || name == "..")
            continue;
        const std::string full = folder + name;
        struct stat info;
        if (::lstat(full.c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            total += CountTree(full + "/", emptyFileSeen, filter);
            continue;
        }
        if (!filter.empty() && full.find(filter) == std::string::npos)
            continue;
        total += static_cast<uint64_t>(info.st_size);
        if (emptyFileSeen && info.st_size == 0)
            *emptyFileSeen = true;
    }
    ::closedir(dir);
    return total;
}

} // namespace

wxString GetParentFilePath(const wxString& path, const wxString& name)
{
    if (path.empty() || name.empty())
        return wxString();
    const wxString trimmed =
        path.EndsWith("/") && !name.EndsWith("/") ? path.Left(path.length() - 1) : path;
    if (!trimmed.EndsWith(name))
        return path;
    // For "/a/b/c.txt" and "c.txt" the cut is 10 - 5 = 5, which gives "/a/b/". For "/a/bc.txt" the
    // character before the cut is "b", so the whole path comes back.
    const size_t cut = trimmed.length() - name.length();
    if (cut > 0 && trimmed[cut - 1] != '/')
        return path; // the name is only the end of a longer last component
    return trimmed.Left(cut);
}

bool ArchiveEntryOf(const wxString& archivePath, const wxString& parentPath, const wxString& name,
                    ArchiveEntryPlace& out)
{
    const wxString archive = ArchivePathWithSlash(CollapseSlashes(archivePath));
    const wxString parent = ArchivePathWithSlash(CollapseSlashes(parentPath));
    if (archivePath.empty() || !parent.StartsWith(archive) || name.Contains("/") || name == "." ||
        name == "..")
        return false;
    const wxString relative = parent.Mid(archive.length());
    // An empty part is let through, but a single "." or ".." refuses the whole path and leaves out
    // as it was.
    for (const wxString& part : wxStringTokenize(relative, "/", wxTOKEN_RET_EMPTY)) {
        if (!part.empty() && !SafeComponent(part))
            return false;
    }
    out.relative = relative;
    out.entry = relative + name;
    return true;
}

int IsMergeOperationsItemToAdd(const wxString archives[3], const wxString& packing,
                               stMergeOperations& op)
{
    const wxString original = op.name;
    op.path = CollapseSlashes(op.path);
    bool own = false, other = false;
    for (int side = 0; side < 3; ++side) {
        const wxString& archive = archives[side];
        if (archive.empty())
            continue;
        if (!own && Inside(op.path, archive)) {
            op.name = Within(op.path, archive, original);
            op.path = archive;
            own = true;
        }
        if (!other && !op.other_path.empty() && Inside(op.other_path, archive)) {
            op.name = Within(op.other_path, archive, original);
            op.other_path = archive;
            other = true;
        }
    }
    // The plain name is kept here because op.name may by now hold the whole path inside the
    // archive.
    if (op.other_name.empty())
        op.other_name = original;
    if (!own && !other)
        return 0;
    // The kind says which ends lie in an archive: 0 the own path with no other path given, 1 the
    // own path alone, 2 the other path alone, 3 both, 4 both when the own archive is the one being
    // packed.
    if (own && op.other_path.empty())
        op.kind = 0;
    else if (own && !other)
        op.kind = 1;
    else if (!own)
        op.kind = 2;
    else
        op.kind = !packing.empty() && op.path == packing ? 4 : 3;
    return 1;
}

uint64_t GetDirDetails(const wxString& folder, bool* emptyFileSeen, const wxString& filter)
{
    if (folder.empty())
        return 0;
    std::string root = NativeOrEmpty(folder);
    if (root.back() != '/')
        root += '/';
    return CountTree(root, emptyFileSeen, NativeOrEmpty(filter));
}
