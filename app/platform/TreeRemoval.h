// Removes a file, a symbolic link or a whole folder tree directly through the
// file system. Symbolic links are removed as links and never followed, also when
// one is swapped in for a folder while the removal runs.
#pragma once

#include <string>

namespace zdPlatform {

// The path with ".", "..", repeated and trailing "/" resolved by the text alone
// ("/usr/.." gives "/"; ".." at the root stays at the root). Empty for a path
// that does not start with "/".
std::string LexicallyNormalPath(const std::string& path);

// Goes on past entries it cannot remove. True when nothing exists at path
// afterwards, also when nothing was there (and for the empty path, which names
// nothing). Refused, with nothing removed and the answer false: a relative path,
// the root folder, the user's home folder and every folder that holds it, judged
// on the normal path with the links of its parent folder resolved.
bool RemoveTree(const std::string& path);

// The entry name of the folder open on parentFd, removed the same way; true when
// nothing is left there.
bool RemoveTreeAt(int parentFd, const std::string& name);

} // namespace zdPlatform
