// One difference block of a comparison, as the difference engines produce it
// and the change list keeps it. Copying is deep: the fixed fields (links
// included) are copied and each line list gets its own array.
#pragma once

#include <cstdint>

struct change_info
{
    change_info* m_next = nullptr;
    change_info* m_prev = nullptr;
    std::int64_t m_first0 = 0; // first and last line of the first side
    std::int64_t m_last0 = 0;
    std::int64_t m_first1 = 0; // first and last line of the second side
    std::int64_t m_last1 = 0;
    char m_kind = 0; // 'a' added, 'd' deleted, 'c' changed, 'f' and 'g' ignored lines
    std::int32_t m_number = 0;
    std::int32_t* m_lines0 = nullptr; // owned, m_count0 entries
    std::int32_t m_count0 = 0;
    std::int32_t* m_lines1 = nullptr; // owned, m_count1 entries
    std::int32_t m_count1 = 0;

    change_info() = default;
    change_info(const change_info& other);
    change_info& operator=(const change_info& other);
    ~change_info();

    // Ignored-line blocks stay in the chain but are not real differences.
    bool IsIgnored() const { return m_kind == 'f' || m_kind == 'g'; }
    // Whether the block holds lines of side 0 (1); otherwise its first line there is the
    // line after which the other side's lines stand.
    bool HoldsLines(int side) const
    {
        return m_kind == 'c' ||
               (side == 0 ? m_kind == 'd' || m_kind == 'f' : m_kind == 'a' || m_kind == 'g');
    }
    std::int64_t LinesOf(int side) const
    {
        return !HoldsLines(side) ? 0 : side == 0 ? m_last0 - m_first0 + 1 : m_last1 - m_first1 + 1;
    }
    // Links, the four line numbers, kind and number to 0; the line lists stay.
    void ResetFixed();
};
