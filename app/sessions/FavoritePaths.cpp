#include "sessions/FavoritePaths.h"

#include "Config/zdConfig.h"
#include "files/UrlUserInfo.h"

FavoritePaths::FavoritePaths(zdConfig& config, bool folders) : m_config(config), m_folders(folders)
{
    for (const wxString& path : List()) {
        const wxString kept = Kept(path);
        if (!kept.empty())
            m_saved.push_back(kept);
    }
}

wxArrayString& FavoritePaths::List()
{
    return m_folders ? m_config.m_favoriteDirectoryPaths : m_config.m_favoriteFilePaths;
}

void FavoritePaths::Store(const std::vector<wxString>& rows)
{
    wxArrayString& list = List();
    list.clear();
    for (const wxString& row : rows) {
        const wxString kept = Kept(row);
        if (!kept.empty())
            list.push_back(kept);
    }
}

void FavoritePaths::Restore()
{
    Store(m_saved);
}

// The user name stays, so that the address opens with its own account; an address
// whose user information cannot be told apart from its path is refused (empty), never
// kept whole.
wxString FavoritePaths::Kept(const wxString& path)
{
    return StripUrlPassword(path);
}
