/*
 * Takes a progress event only when its clock second is later than that of the last event taken.
 */
#include "Net/wx/model/TransferProgressThrottle.h"

namespace orv {

bool TransferProgressThrottle::Accept(bool cancellation, const wxDateTime& now)
{
    wxDateTime second = now;
    second.SetMillisecond(0);
    // Both times are whole seconds, so 10:00:00.9 followed by 10:00:01.1 differs by 1000 and
    // passes.
    if (m_last.IsValid() && (second - m_last).GetMilliseconds() < 501 && !cancellation)
        return false;
    m_last = second;
    return true;
}

} // namespace orv
