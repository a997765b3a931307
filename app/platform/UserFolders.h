// Where the user's own files live on this desktop: the home folder, the XDG data
// folder, the temporary folder, and private folder creation.
#pragma once

#include <string>

namespace zdPlatform {

// $HOME, else the password database's entry for this user.
std::string HomeFolder();

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
std::string UserDataFolder();

// $TMPDIR when set, else /tmp; without a trailing separator.
std::string TempFolder();

// Creates path and its missing parents with mode 0700. An existing folder is
// accepted. On failure returns false and describes it in *error.
bool CreatePrivateFolders(const std::string& path, std::string* error = nullptr);

// Creates exactly this new folder, mode 0700, refusing one that already exists,
// so nobody else can have prepared it.
bool CreateNewPrivateFolder(const std::string& path, std::string* error = nullptr);

} // namespace zdPlatform
