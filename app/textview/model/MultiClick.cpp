/*
 * Each press is compared with the two remembered before it, then takes its place among them.
 */
#include "textview/model/MultiClick.h"

namespace textview {

MultiClick::Press MultiClick::Pressed(long long now, int row)
{
    Press press;
    press.quick = m_last > 0 && now - m_last <= kInterval && m_previous > 0 &&
                  m_last - m_previous <= kInterval;
    press.sameRow = m_lastRow == -1 || m_lastRow == row;
    // Zeroing m_last makes m_previous 0 below, so the next press cannot be quick.
    if (press.quick)
        m_last = 0;
    if (row != m_lastRow) {
        m_last = 0;
        m_lastRow = row;
    }
    m_previous = m_last;
    m_last = now;
    return press;
}

} // namespace textview
