#include "mainframe/ReportOntoInput.h"

#include <wx/intl.h>

#include <sys/stat.h>

wxString InputAtReportPath(const wxString& report, const std::vector<wxString>& inputs)
{
    struct stat target;
    if (::stat(report.fn_str(), &target) != 0)
        return wxString();
    for (const wxString& input : inputs) {
        struct stat compared;
        if (!input.empty() && ::stat(input.fn_str(), &compared) == 0 &&
            compared.st_dev == target.st_dev && compared.st_ino == target.st_ino)
            return input;
    }
    return wxString();
}

wxString ReportOntoInputText(const wxString& report, const wxString& input)
{
    return wxString::Format(
        _("The report %s would replace the compared file %s; nothing was written."), report, input);
}
