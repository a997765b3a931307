// The payload of a logging event: one line of a protocol log, routed by the handler
// name of the command being logged.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

namespace orv {

class LoggingEventData : public wxClientData
{
public:
    LoggingEventData(const wxString& text, int kind, const wxString& handlerName)
        : text(text), kind(kind), handlerName(handlerName)
    {
    }

    wxString text;
    int kind; // the orvID_NET_LOGGING_* id of the line
    wxString handlerName;
};

} // namespace orv
