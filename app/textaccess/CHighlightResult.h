// A cursor over a chain of change_info blocks: the character differences of one
// pair of lines as the highlight tables hand them out. The cursor borrows the
// chain and never frees a block; its owner (the highlight table) does. Every copy
// out of it is a deep copy, so the caller owns the line arrays of its record, while
// the record's links still point into the borrowed chain.
#pragma once

#include "services/change_info.h"

class CHighlightResult
{
public:
    CHighlightResult() = default;
    CHighlightResult(const CHighlightResult&) = delete;
    CHighlightResult& operator=(const CHighlightResult&) = delete;
    // Only forgets the chain.
    virtual ~CHighlightResult() = default;

    // Head and current become first, tail becomes last.
    void ImportList(change_info* first, change_info* last);
    // Hands head and tail to the caller and forgets the chain.
    void ExportListAndForget(change_info*& first, change_info*& last);
    void ForgetList();
    // Moves the cursor to the head: 1 when there is one, else 0.
    int Reset();

    // Copies the block under the cursor into out and returns it; without one the
    // fixed fields of out are cleared and null comes back.
    change_info* GetCurrentResult(change_info& out) const;
    // Copy the block under the cursor into out, then step and return the block
    // stepped to (null past either end). Without a current block out is cleared
    // (letter 0, which looping callers test) and null comes back.
    change_info* GetNextResult(change_info& out);
    change_info* GetPrevResult(change_info& out);
    // Copies the first block from the head with that number; out stays cleared and
    // null comes back when none has it. The cursor does not move.
    change_info* GetResultByNum(change_info& out, int number) const;

    change_info* GetHead() const { return m_head; }
    change_info* GetTail() const { return m_tail; }

private:
    change_info* m_head = nullptr;
    change_info* m_current = nullptr;
    change_info* m_tail = nullptr;
};
