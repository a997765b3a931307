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
