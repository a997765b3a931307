// What GNU diff -rq --no-dereference finds between two folders: empty when they hold the
// same entries with the same contents. The oracle of the tests that write trees.
#pragma once

#include "support/ProgramOutput.h"

#include <string>

inline std::string FolderDifferences(const std::string& a, const std::string& b)
{
    return ProgramOutput({"sh", "-c", "diff -rq --no-dereference \"$0\" \"$1\" 2>&1; true", a, b});
}
