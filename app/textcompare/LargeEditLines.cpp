/*
 * Carries out single-line edits on the large-mode store by line number. Reads go through
 * GetLineDataUsingIndex and changes through the store's E_ calls, with HasLine checking numbers
 * first. No item pointer is kept between calls, since a lookup may reload the window it points
 * into.
 */
#include "textcompare/LargeEditLines.h"

#include "encoding/TextEncodings.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/LineTableItem.h"

namespace {

// The window's and the edited-line list's own bits: a line handed back to the store
// carries none of them.
constexpr unsigned char kEditStoreBits = zdxLineFlags::kPartner | zdxLineFlags::kOwnText |
                                         zdxLineFlags::kEdited | zdxLineFlags::kWindowBlock;

} // namespace

// Lines count from 1, so 0 is refused here; InsertAfter lets it through itself as the place before
// the first line. Testing line >= 1 first also keeps a negative number from becoming a huge
// unsigned one.
bool LargeEditLines::HasLine(unsigned char slot, int line) const
{
    return line >= 1 && static_cast<unsigned>(line) <= m_store.GetRealCount(slot);
}

int LargeEditLines::LineCount(unsigned char slot)
{
    return static_cast<int>(m_store.GetRealCount(slot));
}

std::string LargeEditLines::StoredText(unsigned char slot, int line)
{
    // The item lives in the store's window, which the next lookup may load anew.
    const LineTableItem* item =
        HasLine(slot, line) ? m_store.GetLineDataUsingIndex(slot, static_cast<unsigned>(line), 0)
                            : nullptr;
    // An empty string comes back both for an empty line and for one that does not exist, so the
    // result cannot tell them apart.
    return item && item->text ? std::string(item->text, item->length) : std::string();
}

unsigned char LargeEditLines::Flags(unsigned char slot, int line)
{
    const LineTableItem* item =
        HasLine(slot, line) ? m_store.GetLineDataUsingIndex(slot, static_cast<unsigned>(line), 0)
                            : nullptr;
    return item ? item->flags : 0;
}

bool LargeEditLines::IsEdited(unsigned char slot, int line)
{
    return (Flags(slot, line) & zdxLineFlags::kEdited) != 0;
}

bool LargeEditLines::HoldsLFsAfterCRs(unsigned char slot)
{
    return IsMacFamily(m_store.GetDecodedEncoding(slot));
}

bool LargeEditLines::SetLine(unsigned char slot, int line, const std::string& stored, bool,
                             unsigned char)
{
    if (!HasLine(slot, line))
        return false;
    m_store.E_SetEditedLine(slot, line, 1, 0, stored.data(), static_cast<int>(stored.size()));
    return true;
}

bool LargeEditLines::DeleteAfter(unsigned char slot, int line)
{
    return HasLine(slot, line + 1) &&
           m_store.E_DeleteItemFromTable(slot, static_cast<unsigned>(line),
                                         static_cast<unsigned>(line) + 2, nullptr, false) != 0;
}

bool LargeEditLines::InsertAfter(unsigned char slot, int line, const std::string& stored,
                                 unsigned char flags)
{
    // Line 0: before the first line.
    if (line != 0 && !HasLine(slot, line))
        return false;
    LineTableItem item;
    item.flags = static_cast<unsigned char>(flags & ~kEditStoreBits);
    item.text = const_cast<char*>(stored.c_str());
    item.length = static_cast<std::uint32_t>(stored.size());
    return m_store.E_InsertItemToLineTable(slot, &item, line, 1, false) != 0;
}
