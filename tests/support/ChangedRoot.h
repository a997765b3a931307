// Runs a check in a child process whose root folder is a folder made for the test,
// so that a deletion of "/", "/usr/.." or the current folder can be tried without
// any risk to the machine: the child sees nothing outside that folder.
#pragma once

#include <functional>
#include <string>

enum class ChangedRootRun
{
    Passed,
    Failed,
    Unavailable // no way to change the root here (neither root nor a user namespace)
};

// The child's root becomes folder and its current folder becomes cwd (a path
// inside the new root). The body's result decides Passed or Failed.
ChangedRootRun RunWithRootAt(const std::string& folder, const std::string& cwd,
                             const std::function<bool()>& body);
