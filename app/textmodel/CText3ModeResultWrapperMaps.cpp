// The row table and the lookups through the maps of the show modes (all rows,
// differing rows with their padding, matching rows) and from rows to lines.
#include "textmodel/CText3ModeResultWrapper.h"

#include <algorithm>

// Takes one more than the usable row count: a capacity of 101 leaves m_nRowCapacity at 100. Zero
// or less leaves 0, and AddLineToVirtualTable then drops every row of the slot.
void CText3ModeResultWrapper::CreateVirtToRealTable(int s, std::int64_t capacity)
{
    m_pVirtToReal[s].Clear();
    m_nRowCapacity[s] = capacity > 0 ? capacity - 1 : 0;
}

// A row past the end is looked up as the last row: with 50 rows, asking for row 80 gives the
// answer for row 50.
std::int32_t CText3ModeResultWrapper::NumberOfRow(const RowRuns& rows, int s, std::int64_t r) const
{
    const std::int32_t number = rows.NumberOf(std::min<std::int64_t>(r, m_nVirtCount[s]));
    return number > 0 ? number + 1 : 0;
}

std::int32_t CText3ModeResultWrapper::GetVirtLineNumByDiffAndFakeNum(int s, std::int64_t k) const
{
    return ValidSlot(s) ? m_diffRows[s].RowOf(k) : 0;
}

// The match map also numbers padding opposite ignored lines. A kMatch row that shows no line has
// no number here, because PlaceRow does not enter it.
std::int32_t CText3ModeResultWrapper::GetVirtLineNumByMatchNum(int s, std::int64_t k) const
{
    return ValidSlot(s) ? m_matchRows[s].RowOf(k) : 0;
}

std::int32_t CText3ModeResultWrapper::GetDiffAndFakeNumByVirtLineNum(int s, std::int64_t r) const
{
    return ValidSlot(s) ? NumberOfRow(m_diffRows[s], s, r) : 0;
}

std::int32_t CText3ModeResultWrapper::GetMatchNumByVirtLineNum(int s, std::int64_t r) const
{
    return ValidSlot(s) ? NumberOfRow(m_matchRows[s], s, r) : 0;
}

std::optional<stVirtRow> CText3ModeResultWrapper::GetVirtRow(int s, std::int64_t r) const
{
    if (!ValidSlot(s) || r > m_nVirtCount[s])
        return std::nullopt;
    return m_pVirtToReal[s].At(r);
}

LineTableItem* CText3ModeResultWrapper::ItemOfRow(int s, const stVirtRow& row) const
{
    if (row.line <= 0)
        return nullptr;
    const std::vector<LineTableItem*>& items = RowItems(s);
    return std::size_t(row.line) < items.size() ? items[std::size_t(row.line)] : nullptr;
}

LineTableItem* CText3ModeResultWrapper::GetVirtRowItem(int s, std::int64_t r) const
{
    const std::optional<stVirtRow> row = GetVirtRow(s, r);
    return row ? ItemOfRow(s, *row) : nullptr;
}

// On false the three outputs keep what the caller put in them. Without a host realLine is 0, yet
// kind and item are still filled in.
bool CText3ModeResultWrapper::ReadVirtRow(int s, std::int64_t r, unsigned char& kind,
                                          std::int32_t& realLine, LineTableItem*& item) const
{
    const std::optional<stVirtRow> row = GetVirtRow(s, r);
    if (!row)
        return false;
    kind = row->kind;
    realLine = RowHost() ? row->line : 0;
    item = ItemOfRow(s, *row);
    return true;
}

zdxTrailingRow CText3ModeResultWrapper::TrailingRow(int s) const
{
    if (!ValidSlot(s) || m_nVirtCount[s] <= 0)
        return zdxTrailingRow::kNoRows;
    const std::optional<stVirtRow> row = GetVirtRow(s, m_nVirtCount[s]);
    if (!row || row->kind != zdxRowKind::kMatch)
        return zdxTrailingRow::kOther;
    if (row->line <= 0)
        return zdxTrailingRow::kNoLine;
    // Only an unedited item with no successor and no length counts as the empty line after the
    // last line end. An edited item gives kOther whatever its length says.
    const LineTableItem* item = ItemOfRow(s, *row);
    return item && !item->next && !item->edited && item->length == 0
               ? zdxTrailingRow::kEmptyLineAfterEnd
               : zdxTrailingRow::kOther;
}

// 0 stands for three cases alike: no host, a row outside the layout, and a padding row.
std::int32_t CText3ModeResultWrapper::GetRealLineNum(int s, std::int64_t r) const
{
    const std::optional<stVirtRow> row = RowHost() ? GetVirtRow(s, r) : std::optional<stVirtRow>();
    return row ? row->line : 0;
}

unsigned CText3ModeResultWrapper::GetLineData(int s, std::int64_t n, int real, LineTableItem& out,
                                              unsigned* lineOut) const
{
    out = LineTableItem();
    if (lineOut)
        *lineOut = 0;
    if (!ValidSlot(s) || n <= 0)
        return 0;
    if (real) {
        const LineTableItem* item =
            n <= std::int64_t(m_nRealCount[s]) ? GetLineItem(s, unsigned(n)) : nullptr;
        if (!item)
            return 0;
        out = *item;
        if (lineOut)
            *lineOut = unsigned(n);
        return out.type;
    }
    const std::optional<stVirtRow> row = GetVirtRow(s, n);
    if (!row)
        return 0;
    if (const LineTableItem* item = GetVirtRowItem(s, n)) {
        out = *item;
        if (lineOut)
            *lineOut = unsigned(row->line);
        return out.type;
    }
    // A row without an item hands back only its kind, and lineOut stays 0.
    out.type = row->kind;
    return row->kind;
}

// Gives the stored item itself, where GetLineData gives a copy, so a change made through the
// pointer changes the table. With real set lineOut is not written, so a caller cannot read a line
// number from it there.
LineTableItem* CText3ModeResultWrapper::GetLineDataOnly(int s, std::int64_t n, int real, int,
                                                        unsigned char* kind, unsigned* lineOut,
                                                        int* isLast) const
{
    if (!ValidSlot(s) || n < 0)
        return nullptr;
    if (real) {
        LineTableItem* item =
            n <= std::int64_t(m_nRealCount[s]) ? GetLineItem(s, unsigned(n)) : nullptr;
        if (!item)
            return nullptr;
        if (kind)
            *kind = item->type;
        if (isLast)
            *isLast = n == std::int64_t(m_nRealCount[s]) ? 1 : 0;
        return item;
    }
    const std::optional<stVirtRow> row = GetVirtRow(s, n);
    if (!row)
        return nullptr;
    // Written before the item is looked up, so null together with a kind means that the row exists
    // but shows no line. If there is an item, its own type replaces the row's kind below.
    if (kind)
        *kind = row->kind;
    LineTableItem* item = GetVirtRowItem(s, n);
    if (!item)
        return nullptr;
    if (kind)
        *kind = item->type;
    if (lineOut)
        *lineOut = unsigned(row->line);
    if (isLast)
        *isLast = std::uint32_t(row->line) == m_nRealCount[s] ? 1 : 0;
    return item;
}

// Finds an item by its address, not its number, because lines put in or taken out since the layout
// shift the current numbers but not the laid-out ones. The closer near is to the answer, the
// shorter the search; 0 means the item has no laid-out line.
unsigned CText3ModeResultWrapper::LaidOutLineOf(int s, const LineTableItem* item,
                                                std::int64_t near) const
{
    if (!ValidSlot(s) || !item || m_nVirtCount[s] == 0)
        return 0;
    const std::vector<LineTableItem*>& items = RowItems(s);
    const std::int64_t size = std::int64_t(items.size());
    if (size < 2)
        return 0;
    // Entry 0 is the head, so a line can only be at 1 to size - 1.
    near = std::clamp<std::int64_t>(near, 1, size - 1);
    if (items[std::size_t(near)] == item)
        return unsigned(near);
    // Only an item that had a row is looked for further: lines added since the layout
    // would be looked for through the whole index.
    if (!(item->mark & zdxLineMarks::kHadRow))
        return 0;
    // Widens one step at a time on both sides: from near 10 it tries 11, 9, 12, 8 and so on, until
    // both ends are passed.
    for (std::int64_t d = 1; near - d >= 1 || near + d < size; ++d) {
        if (near + d < size && items[std::size_t(near + d)] == item)
            return unsigned(near + d);
        if (near - d >= 1 && items[std::size_t(near - d)] == item)
            return unsigned(near - d);
    }
    return 0;
}

std::int32_t CText3ModeResultWrapper::RowOfLaidOutLine(int s, std::int64_t line) const
{
    return ValidSlot(s) && line > 0 ? m_pVirtToReal[s].RowOfLine(line) : 0;
}

std::int32_t CText3ModeResultWrapper::GetVirtualLineNum(int s, unsigned n) const
{
    const LineTableItem* item = n > 0 ? GetLineItem(s, n) : nullptr;
    return item ? RowOfLaidOutLine(s, LaidOutLineOf(s, item, n)) : 0;
}

std::uint32_t CText3ModeResultWrapper::GetResultNumber(int s, std::int64_t n, int real) const
{
    if (!ValidSlot(s) || n <= 0)
        return 0;
    std::int64_t r = n;
    // Either kind of number ends as a row. A row that shows no item is looked up as row 0, not
    // under its own number.
    if (real)
        r = n <= std::int64_t(m_nRealCount[s]) ? GetVirtualLineNum(s, unsigned(n)) : 0;
    else if (!GetVirtRowItem(s, n))
        r = 0;
    return RowResult(s, r);
}

// Empties the entry instead of erasing it, so the lines after it keep their laid-out numbers. An
// item about to be freed has to be forgotten first: the search compares addresses, and a new item
// could get the same one.
void CText3ModeResultWrapper::ForgetRow(int s, const LineTableItem* item, std::int64_t near)
{
    if (const unsigned line = LaidOutLineOf(s, item, near))
        RowItems(s)[line] = nullptr;
}

// Forgets first and everything linked after it, so the chain must still be intact and must end
// where the lines to forget end. Sorting the addresses lets one pass over the entries do it,
// instead of a search for each item.
void CText3ModeResultWrapper::ForgetRowsOf(int s, const LineTableItem* first)
{
    if (!first || m_nVirtCount[s] == 0)
        return;
    std::vector<const LineTableItem*> gone;
    for (const LineTableItem* item = first; item; item = item->next)
        gone.push_back(item);
    std::sort(gone.begin(), gone.end());
    for (LineTableItem*& entry : RowItems(s)) {
        if (entry && std::binary_search(gone.begin(), gone.end(), entry))
            entry = nullptr;
    }
}
