// The search folders of the find-duplicates window: how a typed path is checked and
// normalised, and the list's rules (newest first, no exact repeats, case counting).
#pragma once

#include <wx/string.h>

#include <vector>

// Whether the text names a folder on a server (ftp://, ftps:// or sftp://).
bool IsRemoteSearchFolder(const wxString& text);
// A local path rebuilt from its non-empty components without a trailing "/" (the
// root stays "/"); a remote URL loses one trailing "/" and any password.
wxString NormaliseSearchFolder(const wxString& typed);
// The address with the password of its user information removed, the user name kept:
// the folders are stored and shown, the password belongs in the account.
wxString WithoutUrlPassword(const wxString& url);
// Whether the text names a remote URL or an existing folder, in a form a folder may have.
bool IsValidFolderPath(const wxString& text);
// What a drop on the search folder box may put there: an existing local folder.
bool IsDroppableFolder(const wxString& path);
// The name of a zip or an uncompressed tar archive.
bool IsSearchableArchiveName(const wxString& text);
// Whether the text may be a search folder: a folder path or a searchable archive.
bool IsValidSearchFolder(const wxString& text);

// Removes the rows of list (any order, out-of-range ones ignored); answers the row to
// select afterwards: the lowest removed one, or the last left; -1 when none is left.
int RemoveListRows(std::vector<wxString>& list, std::vector<size_t> rows);

// The folders a folder session (mode 1, or 2 with three sides) shows, each less one
// trailing "/", the last side first; none for any other mode.
std::vector<wxString> SessionSearchFolders(int mode, const std::vector<wxString>& sides);

class SearchFolderList
{
public:
    const std::vector<wxString>& Folders() const { return m_folders; }
    // Start paths and stored folders, taken as they are.
    void Append(const wxString& path) { m_folders.push_back(path); }
    // Later repeats go; the first of each keeps its place.
    void RemoveDuplicates();
    // Adds the normalised text at the front; false with the message to show.
    bool Add(const wxString& typed, wxString& message);
    // Adds a folder of a found file at the front, unless it is listed.
    bool Prepend(const wxString& folder, wxString& message);
    // Removes the rows (any order); answers the row to select afterwards, -1 when
    // none is left.
    int Remove(std::vector<size_t> rows);

private:
    std::vector<wxString> m_folders;
};
