// Everything read from the command line, before it is applied to the first
// compare window. Flags are 1 when given; a text is read only when its flag is set.
#pragma once

#include <wx/string.h>

#include <map>
#include <utility>
#include <vector>

// The kinds of path parameters.
enum PARAMTYPE
{
    PARAM_TEXT_FILE = 1,
    PARAM_FOLDER = 2,
    PARAM_OTHER_FILE = 3 // binary files, and archives taken as files
};

struct zdCmdLineOptions
{
    bool ignoreCase = false;
    bool ignoreSpaces = false;
    bool ignoreBlankLines = false;
    bool ignoreLineTerminators = false;
    bool resetIgnore = false;
    bool verticalLayout = false;
    bool horizontalLayout = false;
    bool codePageData = false;
    wxString codePageDataText;
    bool nothingGiven = true;
    bool showAll = false;
    bool showMatching = false;
    bool showDifferences = false;
    bool folderBasic = false;
    bool folderFull = false;
    bool folderSmart = false;
    bool recursive = false;
    bool forceText = false;
    bool forceBinary = false;
    bool quickCheck = false;
    bool readOnlyMerge = false;
    bool outputFile = false;
    wxString outputPath;
    bool appendOutput = false;
    wxString appendPath;
    bool titleGiven[3] = {false, false, false};
    wxString titles[3];
    bool quickExit = false;
    bool runProfile = false;
    wxString runProfileName;
    // Each list in command-line order; paths are whole and absolute.
    std::map<int, std::vector<wxString>> paths;
    // Every path with its kind, in command-line order.
    std::vector<std::pair<int, wxString>> ordered;

    const std::vector<wxString>& Paths(int kind) const;
};
