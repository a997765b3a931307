// Lets the transfer queue redraw at most once per clock second for progress: one
// progress event is taken per second across all rows. A cancellation is never held
// back, since it ends its row. User-interface thread only.
#pragma once

#include <wx/datetime.h>

namespace orv {

class TransferProgressThrottle
{
public:
    // now is taken to the second.
    bool Accept(bool cancellation, const wxDateTime& now);

private:
    wxDateTime m_last;
};

} // namespace orv
