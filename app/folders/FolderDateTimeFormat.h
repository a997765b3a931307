// The folder date and time format the application keeps: the text the in-place
// rendering uses for file dates, and the parsed runs the report writers use when they
// are given none of their own. Application-wide state; folder-scan workers read it
// while a compare window updates it, so one lock guards both members.
#pragma once

#include "services/DateTimeFormat.h"

#include <mutex>
#include <vector>
#include <wx/string.h>

class FolderDateTimeFormat
{
public:
    // Takes folderFormat (the main window's Display/"Set Date and Time Format"); true
    // when it differs from the format kept before. The runs are parsed only while none
    // are kept: a later change of the setting reaches the in-place rendering but not
    // the reports' runs.
    bool UpdateFormatVariables(const wxString& folderFormat);

    wxString GetFormat() const;
    std::vector<stDateTimeFormat> GetParsedFormat() const;

private:
    mutable std::mutex m_lock; // guards m_format and m_parsed
    wxString m_format;
    std::vector<stDateTimeFormat> m_parsed;
};
