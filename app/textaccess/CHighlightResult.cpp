/*
 * Steps through a linked chain of blocks it does not own, using a head, a current and a tail
 * pointer. ImportList sets the chain, and the step methods copy the current block before they
 * move.
 */
#include "textaccess/CHighlightResult.h"

void CHighlightResult::ImportList(change_info* first, change_info* last)
{
    m_head = first;
    m_current = first;
    m_tail = last;
}

void CHighlightResult::ExportListAndForget(change_info*& first, change_info*& last)
{
    first = m_head;
    last = m_tail;
    ForgetList();
}

void CHighlightResult::ForgetList()
{
    m_head = m_current = m_tail = nullptr;
}

int CHighlightResult::Reset()
{
    m_current = m_head;
    return m_head ? 1 : 0;
}

change_info* CHighlightResult::GetCurrentResult(change_info& out) const
{
    if (!m_current) {
        out.ResetFixed();
        return nullptr;
    }
    out = *m_current;
    return m_current;
}

change_info* CHighlightResult::GetNextResult(change_info& out)
{
    // At the last block out is filled although null comes back, so a loop that tests the return
    // value would miss that block.
    if (!GetCurrentResult(out))
        return nullptr;
    m_current = m_current->m_next;
    return m_current;
}

change_info* CHighlightResult::GetPrevResult(change_info& out)
{
    if (!GetCurrentResult(out))
        return nullptr;
    m_current = m_current->m_prev;
    return m_current;
}

change_info* CHighlightResult::GetResultByNum(change_info& out, int number) const
{
    // Cleared first, so a failed search leaves no fields of an earlier block.
    out.ResetFixed();
    for (change_info* block = m_head; block; block = block->m_next) {
        if (block->m_number == number) {
            out = *block;
            return block;
        }
    }
    return nullptr;
}
