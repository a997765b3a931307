/*
 * Decides which typed, dropped or session paths may become search folders, and keeps the list of
 * them. A typed text is checked first, then normalised, and only then compared with the list,
 * because repeats are found by exact text. A remote address is judged by its form, while a local
 * path must also exist as a folder. The newest folder stands first, and the row numbers passed in
 * are positions in that list.
 */
#include "duplicates/SearchFolders.h"

#include "files/PathClassification.h"
#include "files/UrlUserInfo.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>

bool IsRemoteSearchFolder(const wxString& text)
{
    const wxString lower = text.Lower();
    return lower.StartsWith("ftp://") || lower.StartsWith("ftps://") || lower.StartsWith("sftp://");
}

namespace {

bool IsRemote(const wxString& text)
{
    return IsRemoteSearchFolder(text);
}

// The refusals of a typed path, before the file system is asked.
bool HasForbiddenForm(const wxString& text)
{
    if (text.StartsWith("."))
        return false;
    if (text.length() >= 256 || text.find_first_not_of('.') == wxString::npos)
        return true;
    for (wxUniChar c : text)
        if (c < 32 || c == '"' || c == '*' || c == '<' || c == '>')
            return true;
    return false;
}

} // namespace

bool IsSearchableArchiveName(const wxString& text)
{
    const int kind = IsArchiveOrFolderOrFile(text, 0);
    // Compressed tars share the tar code; only an uncompressed one is read inside.
    return kind == 4 || (kind == 32 && text.Lower().EndsWith(".tar"));
}

bool IsValidFolderPath(const wxString& text)
{
    if (text.empty() || HasForbiddenForm(text))
        return false;
    // A password holding a "/" hides where the host ends.
    if (IsRemote(text))
        return !IsAmbiguousUrl(text, true);
    return wxFileName::DirExists(text);
}

bool IsDroppableFolder(const wxString& path)
{
    return !path.empty() && !IsRemote(path) && !HasForbiddenForm(path) &&
           wxFileName::DirExists(path);
}

wxString WithoutUrlPassword(const wxString& url)
{
    const size_t slashes = AuthoritySlashes(url);
    if (slashes == wxString::npos)
        return url;
    const size_t start = slashes + 2;
    const size_t end = std::min(url.find('/', start), url.length());
    const size_t at = url.rfind('@', end);
    if (at == wxString::npos || at < start)
        return url;
    const size_t colon = url.find(':', start);
    if (colon == wxString::npos || colon > at)
        return url;
    return url.Left(colon) + url.Mid(at);
}

wxString NormaliseSearchFolder(const wxString& typed)
{
    if (IsRemote(typed)) {
        const wxString url = WithoutUrlPassword(typed);
        return url.EndsWith("/") ? url.Left(url.length() - 1) : url;
    }
    wxString path;
    // wxTOKEN_STRTOK drops empty parts, so "/home//ann/" becomes "/home/ann"; "/" has no parts and
    // needs the fallback below.
    wxStringTokenizer parts(typed, "/", wxTOKEN_STRTOK);
    while (parts.HasMoreTokens())
        path += "/" + parts.GetNextToken();
    return path.empty() ? wxString("/") : path;
}

bool IsValidSearchFolder(const wxString& text)
{
    return IsSearchableArchiveName(text) || IsValidFolderPath(text);
}

void SearchFolderList::RemoveDuplicates()
{
    std::vector<wxString> kept;
    for (const wxString& folder : m_folders)
        if (std::find(kept.begin(), kept.end(), folder) == kept.end())
            kept.push_back(folder);
    m_folders.swap(kept);
}

bool SearchFolderList::Add(const wxString& typed, wxString& message)
{
    if (!IsValidSearchFolder(typed)) {
        message = _("Please enter a valid folder path to be added");
        return false;
    }
    return Prepend(NormaliseSearchFolder(typed), message);
}

// Takes the folder as it is: unlike Add, it neither checks nor normalises.
bool SearchFolderList::Prepend(const wxString& folder, wxString& message)
{
    if (std::find(m_folders.begin(), m_folders.end(), folder) != m_folders.end()) {
        message = _("Duplicate folder path. Please add another path");
        return false;
    }
    m_folders.insert(m_folders.begin(), folder);
    return true;
}

std::vector<wxString> SessionSearchFolders(int mode, const std::vector<wxString>& sides)
{
    std::vector<wxString> folders;
    if (mode != 1 && mode != 2)
        return folders;
    // Mode 2 takes up to three sides, mode 1 up to two. Each goes in at the front, so {A, B} comes
    // out as {B, A}.
    const size_t count = std::min<size_t>(sides.size(), mode == 2 ? 3 : 2);
    for (size_t side = 0; side < count; ++side) {
        wxString folder = sides[side];
        if (folder.length() > 1 && folder.EndsWith("/"))
            folder.RemoveLast();
        if (!folder.empty())
            folders.insert(folders.begin(), folder);
    }
    return folders;
}

int RemoveListRows(std::vector<wxString>& list, std::vector<size_t> rows)
{
    // Sorting puts repeats side by side for unique; a row given twice would otherwise erase a
    // second entry.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&list](size_t row) { return row >= list.size(); }),
               rows.end());
    if (rows.empty())
        return list.empty() ? -1 : 0;
    // Highest row first, so that the lower positions still to be erased stay right.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*row));
    if (list.empty())
        return -1;
    // Of five entries, removing rows 3 and 4 leaves three, and min(3, 2) selects the new last one,
    // row 2.
    return static_cast<int>(std::min(rows.front(), list.size() - 1));
}

int SearchFolderList::Remove(std::vector<size_t> rows)
{
    return RemoveListRows(m_folders, std::move(rows));
}
