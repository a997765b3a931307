/*
 * Keeps one side's columns as an ordered vector plus a table of positions by id. SetHeaderData
 * rebuilds both, from a string or from the defaults, and the constructor calls it so that a new
 * list is filled at once. ReadColumnsData then only overwrites flags and widths of entries already
 * there. Ids may repeat after a damaged string, and the lookups settle that by taking the first
 * match.
 */
#include "folderview/model/FolderColumnList.h"

#include <algorithm>
#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

constexpr int kCentre = 0x900;
constexpr int kRightAligned = 0x200;

// Leading digits after an optional sign, up to the limit; no digits read as 0.
long ReadNumber(const wxString& token, bool& digits, long limit)
{
    // Reading stops at the first character that is not a digit, so "12ab" gives 12 and "-" gives
    // 0.
    size_t at = 0;
    bool negative = false;
    if (at < token.length() && (token[at] == '-' || token[at] == '+'))
        negative = token[at++] == '-';
    long value = 0;
    digits = false;
    for (; at < token.length() && token[at] >= '0' && token[at] <= '9'; ++at) {
        digits = true;
        value = std::min<long>(value * 10 + (token[at] - '0'), limit);
    }
    return negative ? -value : value;
}

// The default limit is the largest int32_t, so callers can narrow the result without changing it.
long ReadNumber(const wxString& token, long limit = 0x7fffffff)
{
    bool digits = false;
    return ReadNumber(token, digits, limit);
}

// Flags are saved unsigned, so all 32 bits must read back.
uint32_t ReadFlags(const wxString& token)
{
    return static_cast<uint32_t>(ReadNumber(token, 0xffffffffL));
}

// The low 8 bits of the decimal number, however long it is.
uint32_t ReadLowByte(const wxString& token)
{
    size_t at = token.length() > 0 && (token[0] == '-' || token[0] == '+') ? 1 : 0;
    uint32_t value = 0;
    // Masking at every digit is enough, since the low byte of value * 10 + digit depends only on
    // the low byte of value. 263 gives 7, and a number of any length cannot overflow.
    for (; at < token.length() && token[at] >= '0' && token[at] <= '9'; ++at)
        value = (value * 10 + static_cast<uint32_t>(token[at] - '0')) & 0xff;
    return value;
}

} // namespace

int FolderColumnAlignment(int id)
{
    return id == ZD_COL_SIZE || id == ZD_COL_DATE || id == ZD_COL_CRC ? kCentre : 0;
}

int FolderDateAlignment(int setting)
{
    return setting == 1 ? kCentre : setting == 2 ? kRightAligned : 0;
}

int FolderSizeAlignment()
{
    return kRightAligned;
}

// side matters for the status title only. An id outside the catalogue gets the name column's
// title.
wxString FolderColumnTitle(int id, int side)
{
    switch (id) {
    case ZD_COL_SIZE:
        return _("Size");
    case ZD_COL_DATE:
        return _("Date");
    case ZD_COL_CRC:
        return "CRC";
    case ZD_COL_ACTION:
        return _("Action");
    case ZD_COL_TYPE:
        return _("Type");
    case ZD_COL_STATUS:
        return side == 1 ? _("Status 1-2") : side == 2 ? _("Status 2-3") : _("Status");
    default:
        return _("File/Folder");
    }
}

FolderColumnList::FolderColumnList(int side, int compareMode) : m_side(side), m_mode(compareMode)
{
    SetHeaderData(wxString());
}

void FolderColumnList::Append(uint32_t id, uint32_t flags, int32_t width, int32_t position)
{
    stDirTreeColumnData column;
    column.id = id;
    column.flags = flags;
    column.width = width;
    column.position = position;
    column.alignment = FolderColumnAlignment(static_cast<int>(id));
    m_columns.push_back(column);
    // The range test guards the table index: an unknown id still enters the vector but gets no
    // table entry. For a repeated id the first position stays.
    if (position >= 0 && id >= 1 && id <= kZdColumnIds && m_positions[id - 1] < 0)
        m_positions[id - 1] = position;
}

uint32_t FolderColumnList::ActionFlags(uint32_t flags) const
{
    return m_mode == 7 ? flags | ZD_COLF_SHOWN : flags & ~uint32_t{ZD_COLF_SHOWN};
}

// Positions count on from shownBefore, and hidden columns take one too. On side 1 the type column
// is at 5 in mode 1, but at 4 in mode 2, where Action has no position.
void FolderColumnList::AppendDefaults(int shownBefore)
{
    // A comparison keeps the column in the control, hidden, for its synchronisation.
    const bool action = m_mode == 1 || m_mode == 7;
    int next = shownBefore;
    Append(ZD_COL_NAME, ZD_COLF_SHOWN, -1, next++);
    Append(ZD_COL_SIZE, ZD_COLF_SHOWN, -1, next++);
    Append(ZD_COL_DATE, ZD_COLF_SHOWN, -1, next++);
    Append(ZD_COL_CRC, 0, -1, next++);
    Append(ZD_COL_ACTION, ActionFlags(0), -1, action ? next++ : -1);
    Append(ZD_COL_TYPE, 0, -1, next++);
    const bool status = m_side == 1 || (m_side == 2 && m_mode == 2);
    Append(ZD_COL_STATUS, 0, -1, status ? next : -1);
}

void FolderColumnList::SetHeaderData(const wxString& text)
{
    m_columns.clear();
    // Append fills only negative table entries, so the old positions must be cleared first.
    std::fill(std::begin(m_positions), std::end(m_positions), -1);
    if (text.empty()) {
        AppendDefaults(0);
        return;
    }
    // Empty tokens are kept, because dropping one would shift every later field of the triples.
    const wxArrayString tokens = wxStringTokenize(text, "|", wxTOKEN_RET_EMPTY_ALL);
    bool failed = false;
    int shown = 0;
    size_t at = 0;
    while (at < tokens.size()) {
        const uint32_t id = ReadLowByte(tokens[at]);
        const long rawId = ReadNumber(tokens[at]);
        if (at + 1 >= tokens.size())
            break; // a single token after the last triple is ignored
        const long flags = ReadNumber(tokens[at + 1]);
        // A negative id or flags value moves on by one token instead of three, to look for the
        // next triple from there. The low byte alone cannot show this, as ReadLowByte skips the
        // sign.
        if (rawId < 0 || flags < 0) {
            failed = true;
            ++at;
            continue;
        }
        const long width = at + 2 < tokens.size() ? ReadNumber(tokens[at + 2]) : 0;
        const uint32_t kept = id == ZD_COL_ACTION ? ActionFlags(static_cast<uint32_t>(flags))
                                                  : static_cast<uint32_t>(flags);
        const bool on = (kept & ZD_COLF_SHOWN) != 0;
        // Only shown columns get a position. "1|1|200|3|0|80|2|1|90" puts the name at 0, the date
        // at -1 and the size at 1.
        Append(id, kept, static_cast<int32_t>(width), on ? shown : -1);
        shown += on ? 1 : 0;
        at += 3;
    }
    // A list without a column to show would leave the view without columns.
    const bool usable = std::any_of(m_columns.begin(), m_columns.end(), [this](const auto& c) {
        return c.id >= 1 && c.id <= kZdColumnIds && IsColOn(static_cast<int>(c.id));
    });
    // The defaults go behind the entries already read, with positions counting on from theirs.
    // Where an id is then present twice, Find returns the entry that was read.
    if (failed || !usable)
        AppendDefaults(shown);
}

// Positions are not written. The order of the triples carries them, and SetHeaderData counts them
// again from the shown columns.
wxString FolderColumnList::SaveColumnsData() const
{
    wxString text;
    for (const stDirTreeColumnData& column : m_columns) {
        if (!text.empty())
            text += "|";
        text += wxString::Format("%u|%u|%d", column.id, column.flags, column.width);
    }
    return text;
}

void FolderColumnList::ReadColumnsData(const wxString& text)
{
    const wxArrayString tokens = wxStringTokenize(text, "|", wxTOKEN_RET_EMPTY_ALL);
    size_t at = 0;
    while (at < tokens.size()) {
        const wxString id = tokens[at++];
        if (id.empty())
            continue;
        if (at >= tokens.size())
            break;
        const wxString flags = tokens[at++];
        if (flags.empty())
            continue;
        // A missing width reads as 0, which the layout treats as no stored width and replaces with
        // a computed one.
        const long width = at < tokens.size() ? ReadNumber(tokens[at]) : 0;
        ++at;
        // at already stands behind the triple, so an unknown id is skipped whole. Positions are
        // left as they were, even where the flags now hide or show the column.
        if (stDirTreeColumnData* column = Find(static_cast<int>(ReadNumber(id)))) {
            const uint32_t read = ReadFlags(flags);
            column->flags = column->id == ZD_COL_ACTION ? ActionFlags(read) : read;
            column->width = static_cast<int32_t>(width);
        }
    }
}

// The pointer leads into m_columns, so it must not be kept across SetHeaderData, which refills the
// vector.
stDirTreeColumnData* FolderColumnList::Find(int id)
{
    for (stDirTreeColumnData& column : m_columns) {
        if (static_cast<int>(column.id) == id)
            return &column;
    }
    return nullptr;
}

const stDirTreeColumnData* FolderColumnList::Find(int id) const
{
    return const_cast<FolderColumnList*>(this)->Find(id);
}

const stDirTreeColumnData* FolderColumnList::AtPosition(int position) const
{
    for (const stDirTreeColumnData& column : m_columns) {
        // Without the test for a negative position, -1 would match the first column that is not in
        // the control.
        if (position >= 0 && column.position == position)
            return &column;
    }
    return nullptr;
}

bool FolderColumnList::IsColOn(int id) const
{
    const stDirTreeColumnData* column = Find(id);
    return column && (column->flags & ZD_COLF_SHOWN) && !(column->flags & ZD_COLF_UNAVAILABLE);
}

// Answers from the table, not from the entry Find returns; the range test keeps a foreign id from
// indexing outside it.
int FolderColumnList::PositionOf(int id) const
{
    return id >= 1 && id <= kZdColumnIds ? m_positions[id - 1] : -1;
}

int FolderColumnList::ShownCount(bool all) const
{
    return static_cast<int>(std::count_if(m_columns.begin(), m_columns.end(), [all](const auto& c) {
        return !(c.flags & ZD_COLF_UNAVAILABLE) && (all || (c.flags & ZD_COLF_SHOWN));
    }));
}

// For a column locked at 80, a width of 120 answers 80 and changes nothing; with unlock it stores
// 120, and the lock stays off afterwards.
int FolderColumnList::SetWidthAt(int position, int width, bool unlock)
{
    stDirTreeColumnData* column = const_cast<stDirTreeColumnData*>(AtPosition(position));
    if (!column)
        return -1;
    if (unlock)
        column->flags &= ~ZD_COLF_LOCKED;
    // A locked column without a stored width lets the control take the new width, but does not
    // record it.
    if (column->flags & ZD_COLF_LOCKED)
        return column->width > 0 ? column->width : width;
    column->width = width;
    return width;
}

void FolderColumnList::ToggleLock(int position)
{
    if (auto* column = const_cast<stDirTreeColumnData*>(AtPosition(position)))
        column->flags ^= ZD_COLF_LOCKED;
}

// Changes the flag only: the position stays, so a column at -1 is still without a place in the
// control.
bool FolderColumnList::SetShown(int id, bool shown)
{
    stDirTreeColumnData* column = Find(id);
    if (!column || (column->flags & ZD_COLF_UNAVAILABLE))
        return false;
    column->flags = shown ? column->flags | ZD_COLF_SHOWN : column->flags & ~ZD_COLF_SHOWN;
    return true;
}
