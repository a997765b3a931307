// Moves one file or symbolic link to another path, also onto another file system;
// renames a folder within one.
#pragma once

#include <string>

namespace zdPlatform {

// Replaces a file or link at target. On one file system this is a rename. Across
// file systems the entry is copied beside target under a temporary name, a link as
// a link (also a dangling one) and a file with its permission bits, owner (where
// allowed) and times; the copy is renamed over target only once it is complete,
// and only then is the source removed. A folder or a special file (pipe, socket,
// device) is not moved. On failure, which *error then describes, the source and
// whatever was at target are left as they were.
bool MoveEntry(const std::string& source, const std::string& target, std::string* error = nullptr);

// Renames a folder (or any entry) to target on the same file system, refusing to
// replace anything already at target. On failure, which *error then describes,
// nothing moved.
bool RenameNoReplace(const std::string& source, const std::string& target,
                     std::string* error = nullptr);

} // namespace zdPlatform
