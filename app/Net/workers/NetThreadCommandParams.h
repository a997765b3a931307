// A command on a worker's queue. The builder makes it on the heap, the queue holds
// it, and the worker (or an abort of the queued command) deletes it through this base.
// This base alone carries the worker's own commands: new settings, one setting, stop.
#pragma once

#include "Net/accounts/AccountSettings.h"
#include "Net/events/NetCommand.h"

#include <wx/string.h>

namespace orv {

class NET_THREAD_COMMAND_PARAMS
{
public:
    NET_THREAD_COMMAND_PARAMS() = default;
    NET_THREAD_COMMAND_PARAMS(const NET_THREAD_COMMAND_PARAMS&) = default;
    NET_THREAD_COMMAND_PARAMS& operator=(const NET_THREAD_COMMAND_PARAMS&) = default;
    virtual ~NET_THREAD_COMMAND_PARAMS() = default;

    wxString handlerName; // the answer is routed to the requester by it
    wxString workerId;
    wxString operationId; // aborts look commands up by it
    NetCommand code = NetCommandNone;
    AccountSettings settings; // NetCommandSetAccountData: merged into the account
    wxString settingKey;      // NetCommandSetAccountSetting
    wxString settingValue;
};

} // namespace orv
