// The stored favourite paths of one kind (folders for the folder modes, files for the
// text and binary modes) as the favourites dialog edits them: the list as it was when
// the dialog opened, what OK stores and what Cancel puts back. A path is kept and
// stored without the password of an address; its user name stays.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class zdConfig;

class FavoritePaths
{
public:
    FavoritePaths(zdConfig& config, bool folders);

    // The stored list when the dialog opened, in order, duplicates kept.
    const std::vector<wxString>& Saved() const { return m_saved; }
    // OK: the rows, in order, become the stored list.
    void Store(const std::vector<wxString>& rows);
    // Cancel: the stored list is what it was at opening.
    void Restore();

    // A path as a row shows it and the list keeps it, without a password; empty for an
    // address whose user information cannot be told apart, which is not kept.
    static wxString Kept(const wxString& path);

private:
    wxArrayString& List();

    zdConfig& m_config;
    bool m_folders;
    std::vector<wxString> m_saved;
};
