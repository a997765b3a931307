// The maker's other applications. None of them exists for this platform, so each one
// counts as installed only when a program path has been configured for it and names an
// existing executable regular file. Starting one uses an argument vector, never a shell.
#pragma once

#include "DocumentOpener.h"

#include <string>
#include <vector>

namespace zdPlatform {

enum class SiblingApp
{
    TextEditor,   // Pellmark
    SecondEditor, // Quorvell
    FileFinder,   // Tavoline
    SecureDelete, // Morbeck
    FullEdition,  // this product's full edition
    LightEdition, // this product's light edition
};

// Any thread. An empty path clears the configuration.
void SetSiblingAppPath(SiblingApp app, const std::string& path);
// The programs configured in the environment: ZANDOLIN_PELLMARK (the text editor),
// ZANDOLIN_TAVOLINE (the file finder) and ZANDOLIN_MORBECK (the secure-delete tool).
void ConfigureSiblingAppsFromEnvironment();

// The configured program when it is an absolute path of an existing executable regular
// file, else empty.
std::string SiblingAppProgram(SiblingApp app);

// {program, files...} with every file made absolute, so no name can pass as an option.
// Empty when program is empty or the current folder cannot be read.
std::vector<std::string> SiblingAppCommand(const std::string& program,
                                           const std::vector<std::string>& files);

// Starts the program on the files without waiting; false when it could not be started.
bool StartSiblingApp(const std::string& program, const std::vector<std::string>& files,
                     const ProgramStarter& start);
bool StartSiblingApp(const std::string& program, const std::vector<std::string>& files);

} // namespace zdPlatform
