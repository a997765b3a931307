#include "Net/wx/model/BatchEndReport.h"

namespace orv {

BatchEndReport BatchEndReportOf(const wxString& message)
{
    // A batch names its failed and left-out items on the lines after its first.
    const size_t end = message.find('\n');
    if (end == wxString::npos)
        return {message, wxString()};
    return {message.Left(end), message};
}

} // namespace orv
