/*
 * Sorts a path into folder, archive kind or anything else, and cuts a path down to its folder.
 * IsArchiveOrFolderOrFile asks the disk about folders first, then passes the extension through
 * GetArchiveExtension and looks the result up in kSuffixCodes. get_folder_path uses that answer to
 * treat archives apart before it splits the path.
 */
#include "files/PathClassification.h"

#include "files/ArchiveKinds.h"
#include "files/PathEnds.h"

#include <wx/filename.h>

namespace {

struct SuffixCode
{
    const char* suffix;
    int code;
};

const SuffixCode kSuffixCodes[] = {
    {"zip", ZD_ARCHIVE_ZIP},     {"rar", ZD_ARCHIVE_RAR},     {"jar", ZD_ARCHIVE_JAR},
    {"tar", ZD_ARCHIVE_TAR},     {"gz", ZD_ARCHIVE_TAR},      {"bz2", ZD_ARCHIVE_TAR},
    {"tar.gz", ZD_ARCHIVE_TAR},  {"tgz", ZD_ARCHIVE_TAR},     {"tar.bz2", ZD_ARCHIVE_TAR_BZ2},
    {"tbz", ZD_ARCHIVE_TAR_BZ2}, {"tb2", ZD_ARCHIVE_TAR_BZ2},
};

wxString ExtensionOf(const wxString& path)
{
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension, wxPATH_UNIX);
    return extension;
}

// Everything after the first "." of the last component: a.tar.gz gives tar.gz.
wxString FullExtension(const wxString& path)
{
    const wxString name = path.AfterLast('/');
    return name.Find('.') == wxNOT_FOUND ? wxString() : name.AfterFirst('.');
}

} // namespace

int IsArchiveOrFolderOrFile(wxString path, int mode)
{
    if (path.empty())
        return ZD_PATH_OTHER;
    // Tested before the extension, so a folder named a.zip counts as a folder.
    if (wxFileName::DirExists(path))
        return ZD_PATH_FOLDER;
    if (mode == 0)
        path = AddRemoveSlashes(path, 0, 0);
    wxString extension = ExtensionOf(path);
    path = AddRemoveSlashes(path, 0, 0);
    if (!extension.empty())
        extension = FullExtension(path);
    GetArchiveExtension(path, extension);
    // The whole extension must match, in any letter case: ZIP finds the zip entry, while tar.gz
    // does not match gz.
    for (const SuffixCode& entry : kSuffixCodes)
        if (extension.IsSameAs(entry.suffix, false))
            return entry.code;
    return ZD_PATH_OTHER;
}

// path is replaced by its folder part even when the result is false: /a/b.txt becomes /a, and the
// result tells whether /a is there.
bool get_folder_path(wxString& path)
{
    if (IsArchive(static_cast<uint64_t>(IsArchiveOrFolderOrFile(path, 0))))
        path = AddRemoveSlashes(path, 0, 0);
    wxString folder;
    wxFileName::SplitPath(path, &folder, nullptr, nullptr, wxPATH_UNIX);
    path = folder;
    return wxFileName::DirExists(path);
}
