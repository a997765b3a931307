// What the browser's progress gauge and status text show for the begin (13022),
// progress (13016) and end (13023) events of each file a batch moves. A file that
// failed says so, with the server's or the disk's reason, instead of "complete".
#pragma once

#include "Net/events/NetEventData.h"

#include <wx/datetime.h>
#include <wx/string.h>

namespace orv {

struct TransferDisplay
{
    enum class Gauge
    {
        kKeep,
        kSet,
        kPulse // activity without a known share
    };
    Gauge gauge = Gauge::kKeep;
    int value = 0; // percent, with kSet
    bool setText = false;
    wxString text;
};

// now: the moment an end event is shown, written in the locale's time form.
TransferDisplay DisplayTransferEvent(int eventId, const NetEventData& event, const wxDateTime& now);

} // namespace orv
