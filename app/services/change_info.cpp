/*
 * Gives each copied block line arrays of its own, while the links are copied as plain pointers: a
 * copy points at the original's neighbours without their pointing back, and destroying a block
 * leaves its neighbours alone.
 */
#include "services/change_info.h"

#include <algorithm>

namespace {

std::int32_t* CopyLines(const std::int32_t* lines, std::int32_t count)
{
    if (!lines || count <= 0)
        return nullptr;
    std::int32_t* copy = new std::int32_t[count];
    std::copy(lines, lines + count, copy);
    return copy;
}

} // namespace

// The class's member initialisers run first, so the assignment finds null arrays to free.
change_info::change_info(const change_info& other)
{
    *this = other;
}

change_info& change_info::operator=(const change_info& other)
{
    if (this == &other)
        return *this;
    // Copied before the old arrays are freed, so the block's own pointers stay valid if an
    // allocation throws.
    std::int32_t* lines0 = CopyLines(other.m_lines0, other.m_count0);
    std::int32_t* lines1 = CopyLines(other.m_lines1, other.m_count1);
    delete[] m_lines0;
    delete[] m_lines1;
    m_next = other.m_next;
    m_prev = other.m_prev;
    m_first0 = other.m_first0;
    m_last0 = other.m_last0;
    m_first1 = other.m_first1;
    m_last1 = other.m_last1;
    m_kind = other.m_kind;
    m_number = other.m_number;
    // A list that is missing or empty is copied as none, count 0 included.
    m_lines0 = lines0;
    // A null list with a count of 5 is stored with count 0, so the count does not promise entries
    // that are not there.
    m_count0 = lines0 ? other.m_count0 : 0;
    m_lines1 = lines1;
    m_count1 = lines1 ? other.m_count1 : 0;
    return *this;
}

change_info::~change_info()
{
    delete[] m_lines0;
    delete[] m_lines1;
}

// The two counts stay as well, because they measure the lists that are kept.
void change_info::ResetFixed()
{
    m_next = m_prev = nullptr;
    m_first0 = m_last0 = m_first1 = m_last1 = 0;
    m_kind = 0;
    m_number = 0;
}
