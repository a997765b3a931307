#include "Net/wx/model/BatchEndReport.h"

namespace orv {

BatchEndReport BatchEndReportOf(const wxString& message, bool failed)
{
    // A batch names its failed and left-out items on the lines after its first; one
    // failure alone is its only line.
    const size_t end = message.find('\n');
    if (end == wxString::npos)
        return {message, failed ? message : wxString()};
    return {message.Left(end), message};
}

} // namespace orv
