// The settings a report is written with, taken in one go so that a report reads them
// once (the settings store is the user-interface thread's) and tests can set them.
#pragma once

#include "services/DateTimeFormat.h"

#include <vector>
#include <wx/datetime.h>
#include <wx/string.h>

struct stReportSettings
{
    // BackupSave/"Specify Output Formats": 0 side by side, 1 differences in context,
    // 2 one pane, 3 classic list.
    int format = 3;
    bool unicode = true; // BackupSave/"SaveResultinUnicode" as the run has it
    // PrintSettings
    wxString header = "&f %x, %X";
    wxString footer = "&rPage: &p";
    bool disableHeader = false;
    bool disableFooter = false;
    bool disableHeaderSeparator = false;
    bool disableFooterSeparator = false;
    int pageSelectTime = 0;
    // Display/"Set Date and Time Format", and its runs the file dates of the
    // differences-in-context report use.
    wxString dateTimeFormat = "M/d/yyyy h:mm:ss tt";
    std::vector<stDateTimeFormat> dateRuns;
    // The time date items show when pageSelectTime is set.
    wxDateTime now;
};

// The settings store's values, the report format as the application's flags have it
// (formatSetting outside 0 to 3 gives the classic list), now the current time.
stReportSettings ReportSettingsFromConfig();
