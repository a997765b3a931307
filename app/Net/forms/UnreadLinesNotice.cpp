#include "Net/forms/UnreadLinesNotice.h"

#include "Net/forms/EnumTextForms.h"

#include <wx/intl.h>

namespace orv {
namespace {

wxString CountAndLog(std::size_t count)
{
    return wxString::Format(wxPLURAL("%zu line of this listing could not be read; the FTP log "
                                     "names it (Preferences: \"Show FTP log in output window\").",
                                     "%zu lines of this listing could not be read; the FTP log "
                                     "names them (Preferences: \"Show FTP log in output window\").",
                                     count),
                            count);
}

} // namespace

wxString UnreadLinesNotice(std::size_t count)
{
    return CountAndLog(count) + " " +
           _("The Server Type of the server's account tells how its lines are read.");
}

wxString UnreadLinesNotice(std::size_t count, ServerType serverType)
{
    wxString type;
    ToString(serverType, type);
    return CountAndLog(count) + " " +
           wxString::Format(_("The account's Server Type (now %s) tells how its lines are read."),
                            type);
}

} // namespace orv
