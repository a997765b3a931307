/*
 * Translates a session into what another program or session is started with: an option string, the
 * list of its files, and an argument vector.
 */
#include "comparewindow/model/OpenElsewhere.h"

#include <algorithm>

wxString CreateCmdPrms(const stSessionSettings& session, int mode, bool allLines, bool forceText)
{
    // Only the option string follows an overriding mode; SessionFilesToOpen goes by session.mode.
    if (mode < 0)
        mode = session.mode;
    wxString options;
    // Mode 2 has a recursion setting of its own.
    if (IsFolderMode(mode) && (mode == 2 ? session.recursive3 : session.recursive) != 0)
        options += "-r ";
    options += forceText ? "-ft " : "-fb ";
    const stTMSIgnoreOptions& ignore = session.ignore;
    if (IsTextMode(mode) && !allLines) {
        options += "-rio ";
        if (ignore.m_ignoreCase)
            options += "-i ";
        if (ignore.m_ignoreBlankLines)
            options += "-B ";
        if (ignore.m_ignoreWhiteSpace)
            options += "-b ";
        if (ignore.m_ignoreTabs)
            options += "-itb ";
        if (ignore.m_ignoreLineTerminators)
            options += "-lt ";
    }
    // In a text mode with only m_ignoreCase set, showMode 2 and both flags false, the result is
    // "-fb -rio -i -m ". With allLines it would be "-fb -a ".
    if (allLines || session.showMode == 0)
        options += "-a ";
    else
        options += session.showMode == 2 ? "-m " : "-ne ";
    return options;
}

std::vector<wxString> SessionFilesToOpen(const stSessionSettings& session)
{
    std::vector<wxString> files;
    const int panes = session.mode == 4 ? 3 : 2;
    for (int pane = 0; pane < panes; ++pane) {
        const wxString& path = session.panes[pane].path;
        // A linear search keeps pane order while dropping repeats; paths are compared as written.
        if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end())
            files.push_back(path);
    }
    return files;
}

std::vector<std::string> EditorArguments(const wxString& program,
                                         const std::vector<wxString>& files)
{
    std::vector<std::string> argv{std::string(program.fn_str())};
    for (const wxString& file : files)
        argv.emplace_back(file.fn_str());
    return argv;
}
