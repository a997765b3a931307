// The command line before the windows exist: help, version and parse errors end the
// program here, so they work without a display; so do the quick check and an
// unattended (report) run, which never show a window.
#pragma once

#include <wx/cmdline.h>

#include <cstdio>
#include <optional>

class zdxCmdLineProcessor;

class zdxStartupCommandLine
{
public:
    zdxStartupCommandLine(int argc, wchar_t** argv);

    // Checks the grammar. Help: the usage on out, status 0. Version: the version
    // line on out, status 0. A parse error: the error and the usage on err, status 2.
    std::optional<int> ParseSyntax(std::FILE* out, std::FILE* err);

    // After the settings are loaded: records everything into processor, then settles
    // the runs that need no window. A request no run can do as asked (-o with -op, more
    // than three files or folders, a run profile no saved session or group is named
    // after): the reason on err, status 2. Quick check: "Same" (0) or "Different" (1) on out,
    // or the problem on err (2); with fewer than two files, the usage on err (2). An
    // output file requested: the unattended run (RunUnattended) compares and writes the
    // report.
    std::optional<int> Settle(zdxCmdLineProcessor& processor, std::FILE* out, std::FILE* err);

private:
    wxCmdLineParser m_parser;
};
