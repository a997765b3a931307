#include "mainframe/RemoteStartFailure.h"

#include <wx/intl.h>

wxString RemoteStartFailureText()
{
    return _("Remote files could not be started: there was not enough memory.");
}
