// What tells one version of a file from another: work done on a file ahead of its
// use is used only while the file is still the one it was done on.
#pragma once

#include <wx/string.h>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified = {};
    timespec changed = {};

    // Nothing for anything but a regular file.
    static std::optional<FileIdentity> Of(const struct stat& status);
    // The file now at path; nothing when it cannot be read or is not a regular file.
    static std::optional<FileIdentity> Of(const wxString& path);
    bool operator==(const FileIdentity& other) const;
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};
