// Replaces a file only by complete new contents: the bytes go to a temporary file
// beside the target, are synced, and the temporary file is renamed over the target.
// A failure at any step leaves the old file as it was.
#pragma once

#include <string>

namespace zdPlatform {

// Keeps the target's permission bits; a new file gets 0666 less the creation mask.
// On failure returns false and describes the step that failed in *error.
bool ReplaceFileContents(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);

} // namespace zdPlatform
