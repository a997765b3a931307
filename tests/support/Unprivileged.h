// Runs a check as an ordinary user, so permission tests mean something when the
// suite runs as root (root ignores read and write permission bits).
#pragma once

#include <functional>
#include <string>

// Runs body in a child process that has dropped to the "nobody" user when the
// suite runs as root, else in this process. Returns the body's result; false
// when the child failed for any other reason. `owned` paths are handed to the
// child's user first.
bool RunUnprivileged(const std::function<bool()>& body, const std::string& owned = std::string());

// The pieces of it, for a child that must exec rather than return: hands root and all
// below it to that user (nothing when the suite is not root), and drops this process
// to it; false when it could not.
void HandOverToUnprivileged(const std::string& root);
bool DropToUnprivileged();

// True when a user who owns none of the folders above path may walk down to it: each of
// them lets others pass. The checkout may lie in a private folder (root's home is one).
bool OthersCanReach(const std::string& path);

// A folder of this process's own (mode 0755) that every user can reach: below the
// temporary folder, or below /tmp when others cannot reach that one. Made on first use,
// removed when the process ends. Throws std::runtime_error, naming the folders tried,
// when there is none.
const std::string& FolderOthersReach();

// program at a path the ordinary user can start it from: a copy of it (a hard link
// where the file system allows) in FolderOthersReach(), with the plugins beside it
// ("*.so") it loads from its own folder, and the leak checker's suppressions where
// LSAN_OPTIONS names a file that user cannot read (the options then name the copy).
// One copy per program and process. Throws
// std::runtime_error saying why when it cannot be made.
std::string ProgramForUnprivileged(const std::string& program);
