// A record of an engine's change list (kind 'a', 'c' or 'd' and the two line ranges),
// for tests that lay rows out from a change list.
#pragma once

#include "services/change_info.h"

#include <cstdint>

inline change_info ChangeRecord(char kind, std::int64_t first0, std::int64_t last0,
                                std::int64_t first1, std::int64_t last1)
{
    change_info r;
    r.m_kind = kind;
    r.m_first0 = first0;
    r.m_last0 = last0;
    r.m_first1 = first1;
    r.m_last1 = last1;
    return r;
}
