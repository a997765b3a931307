// The program's own files (settings, menus, toolbars, commands) found damaged at start:
// a file that exists but cannot be read or parsed is left as it is for the whole run,
// and the user is told once. Readers and writers of a kept file use a stand-in of the
// same name in the run's temporary folder instead, so the run works on the defaults
// and nothing is ever written over the damaged file. User-interface thread.
#pragma once

#include <wx/string.h>

#include <vector>

struct KeptOwnFile
{
    wxString path;
    // What is wrong with it, as "it ..." text.
    wxString problem;
};

void KeepOwnFile(const wxString& path, const wxString& problem);
// Forgets every kept file.
void ForgetKeptOwnFiles();
const std::vector<KeptOwnFile>& KeptOwnFiles();

// path itself, or while it is kept its stand-in (empty when the run has no temporary
// folder, so nothing is read or written in its place).
wxString OwnFileInUse(const wxString& path);

// The text that tells the user which files are kept and why; empty for none.
wxString KeptOwnFilesMessage(const std::vector<KeptOwnFile>& files);

// A file of the program's own that was read, parts of which could not be used: the
// defaults serve in their place.
struct UnusableOwnFile
{
    wxString path;
    // Each part and why, as "it ..." text.
    std::vector<wxString> problems;
    // The copy of the file as it was before anything replaced it; empty when none
    // was needed.
    wxString copy;
};

// The text that tells the user which parts of which files were not used; empty for none.
wxString UnusableOwnFilesMessage(const std::vector<UnusableOwnFile>& files);
