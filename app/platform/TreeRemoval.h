// Removes a file, a symbolic link or a whole folder tree directly through the
// file system. Symbolic links are removed as links and never followed, also when
// one is swapped in for a folder while the removal runs.
#pragma once

#include <string>

namespace zdPlatform {

// Goes on past entries it cannot remove. True when nothing exists at path
// afterwards, also when nothing was there. The root folder "/" is refused.
bool RemoveTree(const std::string& path);

} // namespace zdPlatform
