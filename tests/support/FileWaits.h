// A file on disk as a person looks for it after an action: there, gone, or holding what
// the action writes. The program may write it a while after the key that asks for it.
#pragma once

#include "support/DesktopProgram.h"
#include "support/FolderDifferences.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <chrono>
#include <string>
#include <vector>

inline bool WaitForFile(const std::string& path,
                        DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor([&] { return TempDir::Exists(path); }, limit);
}

inline bool WaitForNoFile(const std::string& path,
                          DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor([&] { return !TempDir::Exists(path); }, limit);
}

inline bool WaitForFileText(const std::string& path, const std::string& text,
                            DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor([&] { return TempDir::ReadFile(path) == text; }, limit);
}

// Until GNU diff finds nothing between two folders: a copy between them has ended.
inline bool WaitForSameFolders(const std::string& a, const std::string& b,
                               DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor([&] { return FolderDifferences(a, b).empty(); }, limit);
}

// Until an oracle reading the files (an archive's lister, diff) writes output.
inline bool WaitForProgramOutput(const std::vector<std::string>& args, const std::string& output,
                                 DesktopProgram::Limit limit = std::chrono::seconds(20))
{
    return DesktopProgram::WaitFor([&] { return ProgramOutput(args) == output; }, limit);
}
