// Handing a session's files to other programs: the option string that starts the
// same comparison in another session, and the argument vector that opens the
// panes' files in the text editor. Paths are separate arguments, never one joined
// command line.
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/string.h>

#include <string>
#include <vector>

// The options, each followed by a blank: "-r" (recursive folders), "-ft" or "-fb"
// (forceText), then in the text modes without allLines "-rio" and the ignore
// switches "-i", "-B", "-b", "-itb", "-lt", then "-a", "-m" or "-ne" by the show
// mode ("-a" with allLines). mode -1 stands for the session's own.
wxString CreateCmdPrms(const stSessionSettings& session, int mode, bool allLines, bool forceText);

// The panes' files to open, in pane order, each non-empty path once (pane 3 only in
// 3-way text).
std::vector<wxString> SessionFilesToOpen(const stSessionSettings& session);

// program first, then every file as an argument of its own.
std::vector<std::string> EditorArguments(const wxString& program,
                                         const std::vector<wxString>& files);
