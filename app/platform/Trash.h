// The desktop's trash (the freedesktop.org trash, through GLib's GIO, which the
// toolkit loads anyway): a deleted file goes to the trash folder of its volume with
// the record that lets the desktop put it back. What the path names is moved itself:
// a symbolic link goes as a link.
#pragma once

#include <string>

namespace zdPlatform {

// Whether a trash folder can take the entry at path (as the file managers judge it).
bool TrashCanTake(const std::string& path);

// Moves the entry at path to its trash; false with the system's reason otherwise, the
// entry then left where it was.
bool MoveToTrash(const std::string& path, std::string* reason = nullptr);

} // namespace zdPlatform
