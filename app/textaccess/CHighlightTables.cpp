/*
 * Keeps two ordered lists of changed line pairs, one for slots 0 and 1 and one for slots 2 and 3,
 * whose entries own chains of character differences. An index beside each list serves the look-ups
 * by line and can be ahead of the line numbers stored in the entries, so whole-table work settles
 * it first. AddHLData and UpdateHLDataState mark entries as current, and RemoveNotUpdated then
 * frees the unmarked ones.
 */
#include "textaccess/CHighlightTables.h"

#include "diff/CDiffHost.h"
#include "textaccess/CHighlightResult.h"
#include "textaccess/zdxHighlightStoreView.h"

namespace {

// A 'd' block gets an empty second-side range, an 'a' block an empty first-side
// range, each at the other side's begin.
void NormaliseBlocks(change_info* first)
{
    for (change_info* block = first; block; block = block->m_next) {
        // Ranges include both ends, so a last one below the first is empty: a 'd' block that
        // begins at 5 gets 5 to 4 on the second side. A begin of 0 is left alone.
        if (block->m_kind == 'd' && block->m_first0 > 0) {
            block->m_first1 = block->m_first0;
            block->m_last1 = block->m_first0 - 1;
        } else if (block->m_kind == 'a' && block->m_first1 > 0) {
            block->m_first0 = block->m_first1;
            block->m_last0 = block->m_first1 - 1;
        }
    }
}

bool IsWideEncoding(int encoding)
{
    return encoding == 1 || encoding == 2 || encoding == 4 || encoding == 5;
}

} // namespace

CHighlightTables::CHighlightTables(zdxHighlightStoreView* view, std::uint64_t longLineFrom)
    : m_pView(view), m_nLongLineFrom(longLineFrom)
{
}

CHighlightTables::~CHighlightTables()
{
    // The entries hold plain pointers, so the chains must be freed here; the view is only
    // borrowed.
    ClearHLList(m_HL12);
    ClearHLList(m_HL23);
}

CHighlightTables::stHLPair* CHighlightTables::PairOf(unsigned char slot)
{
    return slot < 2 ? &m_HL12 : slot < 4 ? &m_HL23 : nullptr;
}

const CHighlightTables::stHLPair* CHighlightTables::PairOf(unsigned char slot) const
{
    return slot < 2 ? &m_HL12 : slot < 4 ? &m_HL23 : nullptr;
}

int CHighlightTables::GetCutPairCount(unsigned char slot) const
{
    const stHLPair* pair = PairOf(slot);
    return pair ? pair->cutPairs : 0;
}

const CHighlightTables::Table* CHighlightTables::GetTable(unsigned char slot) const
{
    // The const PairOf would give a const pair, but SettleAll writes into the table; the mutable
    // members allow that here.
    stHLPair* pair = slot < 2 ? &m_HL12 : slot < 4 ? &m_HL23 : nullptr;
    if (!pair)
        return nullptr;
    pair->index.SettleAll(pair->table);
    return &pair->table;
}

int CHighlightTables::InitHL(unsigned char pair, zdxResult* list)
{
    if (pair != 12 && pair != 23)
        return 0;
    if (m_pView && m_pView->IsCharacterHighlightingDisabled())
        return 1;
    // FillHLTable takes its pair from these two fields, so they must be set before the call.
    m_nHLFirst = pair == 12 ? 0 : 2;
    m_nHLSecond = pair == 12 ? 1 : 3;
    return FillHLTable(WideOf(pair), list);
}

int CHighlightTables::WideOf(unsigned char pair) const
{
    // Panes count from 1 and slots from 0: pair 23 means panes 2 and 3 but slots 2 and 3.
    const int paneA = pair == 12 ? 1 : 2;
    const int paneB = paneA + 1;
    const CDiffHost* session = m_pView ? m_pView->GetDiffHost() : nullptr;
    // One wide side is enough to compare both lines as wide characters, but both panes need a
    // file.
    return session && session->PaneHasFile(paneA) && session->PaneHasFile(paneB) &&
                   (IsWideEncoding(session->GetEncodingOfPane(paneA)) ||
                    IsWideEncoding(session->GetEncodingOfPane(paneB)))
               ? 1
               : 0;
}

int CHighlightTables::GetResultForLines(unsigned char slot, CHighlightResult* cursor, int line,
                                        unsigned* count, int byReal) const
{
    const stHLPair* pair = PairOf(slot);
    if (line < 1 || !pair)
        return 0;
    // The index knows real lines only, so a display row is translated first.
    if (!byReal) {
        line = m_pView ? m_pView->GetRealLineNum(slot, line) : 0;
        if (line <= 0)
            return 0;
    }
    stHLdata entry;
    if (!GetHLData(pair->table, pair->index, line, slot == 0 || slot == 2, entry))
        return 0;
    if (count)
        *count = static_cast<unsigned>(entry.count);
    // Replacing the entry or clearing the table frees these blocks, so the cursor must not be used
    // after that.
    if (cursor)
        cursor->ImportList(entry.blocks, entry.blocks);
    return 1;
}

int CHighlightTables::GetHLSize(unsigned char slot) const
{
    const stHLPair* pair = PairOf(slot);
    return pair ? pair->table.Count() : 0;
}

unsigned char CHighlightTables::GetForceToRefill(bool clear)
{
    // Read before clearing, so a caller that clears still learns that a refill was due.
    const unsigned char refill = m_bForceToRefill;
    if (clear)
        m_bForceToRefill = 0;
    return refill;
}

// The table takes over the chain of entry, which is changed in place despite the const. Entries
// before start are not looked at, so start must not lie beyond the right place. The index is not
// updated here.
__zdxNode CHighlightTables::AddHLData(Table& table, __zdxNode start, const stHLdata& entry)
{
    NormaliseBlocks(entry.blocks);
    stHLdata stored = entry;
    stored.updated = 1;
    for (__zdxNode at = start ? start : table.HeadPosition(); at; at = table.NextPosition(at)) {
        stHLdata& existing = table.ElementAt(at);
        if (existing.first == entry.first && existing.second == entry.second) {
            // The same chain may be stored again; freeing it then would leave the entry pointing
            // at deleted blocks.
            if (existing.blocks != entry.blocks)
                FreeBlocks(existing.blocks);
            existing = stored;
            return at;
        }
        // Lines rise on both sides together: (5, 7) passes (3, 4) and goes in before (6, 9).
        if (existing.first > entry.first && existing.second > entry.second)
            return table.InsertBefore(at, stored);
    }
    return table.AddTail(stored);
}

int CHighlightTables::GetHLData(const Table& table, const HighlightLineIndex& index, int line,
                                bool byFirst, stHLdata& out)
{
    stHLAuxItem item;
    if (!index.Find(byFirst ? 0 : 1, line, item))
        return 0;
    // The lines are copied from the index item, not from the entry, whose own numbers may still
    // wait to be settled.
    const stHLdata& entry = table.ElementAt(item.node);
    out.blocks = entry.blocks;
    out.first = item.first;
    out.second = item.second;
    out.count = entry.count;
    return 1;
}

__zdxNode CHighlightTables::UpdateHLDataState(Table& table, __zdxNode start, int first, int second,
                                              __zdxNode* walked)
{
    for (__zdxNode at = start ? start : table.HeadPosition(); at; at = table.NextPosition(at)) {
        // Set before the comparison, so a miss also leaves a usable start. Searching (5, 7) among
        // (3, 4) and (6, 9) stops at (6, 9), where a search for (6, 9) can begin. An empty table
        // leaves walked untouched.
        if (walked)
            *walked = at;
        stHLdata& entry = table.ElementAt(at);
        if (entry.first == first && entry.second == second) {
            entry.updated = 1;
            return at;
        }
        // The table is in order: nothing further on can match.
        if (entry.first > first && entry.second > second)
            return nullptr;
    }
    return nullptr;
}

// Index items refer to nodes, so an index over this table must be rebuilt before the next look-up
// if entries were removed.
void CHighlightTables::RemoveNotUpdated(Table& table)
{
    for (__zdxNode at = table.HeadPosition(); at;) {
        // Fetched first, because RemoveAt ends the life of the node.
        const __zdxNode next = table.NextPosition(at);
        if (!(table.ElementAt(at).updated & 1)) {
            FreeBlocks(table.ElementAt(at).blocks);
            table.RemoveAt(at);
        }
        at = next;
    }
}

void CHighlightTables::ClearHLList(unsigned char slot)
{
    if (stHLPair* pair = PairOf(slot))
        ClearHLList(*pair);
}

void CHighlightTables::ClearHLList(stHLPair& pair)
{
    // The index goes first, since its items refer to the nodes removed below.
    pair.index.Clear();
    for (__zdxNode at = pair.table.HeadPosition(); at; at = pair.table.NextPosition(at))
        FreeBlocks(pair.table.ElementAt(at).blocks);
    pair.table.RemoveAll();
    pair.cutPairs = 0;
}

void CHighlightTables::UpdateHLLines(unsigned char slot, unsigned line, unsigned count, bool insert)
{
    stHLPair* pair = PairOf(slot);
    if (!pair || count == 0)
        return;
    const bool firstSide = slot == 0 || slot == 2;
    // Moves still held by the index must reach the entries first, or the loop would compare
    // outdated lines.
    pair->index.SettleAll(pair->table);
    bool moving = false;
    for (__zdxNode at = pair->table.HeadPosition(); at; at = pair->table.NextPosition(at)) {
        int& side = firstSide ? pair->table.ElementAt(at).first : pair->table.ElementAt(at).second;
        // Once one entry is at or after line, the later ones move too, as the table is in
        // ascending order.
        moving = moving || static_cast<unsigned>(side) >= line;
        if (!moving)
            continue;
        if (insert)
            side = static_cast<int>(static_cast<unsigned>(side) + count);
        else if (static_cast<unsigned>(side) >= count)
            side = static_cast<int>(static_cast<unsigned>(side) - count);
    }
    // Look-ups by line must find the entries where they now are.
    pair->index.Build(pair->table);
}

void CHighlightTables::FreeBlocks(change_info* first)
{
    while (first) {
        // The link must be read before its block is deleted.
        change_info* next = first->m_next;
        delete first;
        first = next;
    }
}
