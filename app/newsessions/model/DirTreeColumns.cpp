/*
 * Keeps the column records of a folder tree and converts them to and from a text of id, flags and
 * width triples joined by bars. SetHeaderData rebuilds the records from such a text, or from
 * defaults, and has to run before the other methods have anything to work on. Lookups go by id or
 * by position, where -1 marks a record without a place. A separate id-to-position table is filled
 * during the rebuild and is not touched by later edits to the records.
 */
#include "newsessions/model/DirTreeColumns.h"

#include "services/CompareModes.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace {

constexpr int kCentred = 0x900;

// A field without a number, such as an empty one, counts as 0, because ToLong then leaves value
// alone.
long NumberOf(const wxString& field)
{
    long value = 0;
    field.ToLong(&value);
    return value;
}

} // namespace

// An id without a case of its own gets the File/Folder name and alignment 0. text may be null when
// just the alignment is wanted, as in Append.
int DirTreeColumns::GetColName_AL_FromID(unsigned id, int side, wxString* text)
{
    wxString name;
    int alignment = 0;
    switch (id) {
    case kSize:
        name = _("Size");
        alignment = kCentred;
        break;
    case kDate:
        name = _("Date");
        alignment = kCentred;
        break;
    case kCRC:
        name = "CRC";
        alignment = kCentred;
        break;
    case kAction:
        name = _("Action");
        break;
    case kType:
        name = _("Type");
        break;
    case kStatus:
        name = side == 1 ? _("Status 1-2") : side == 2 ? _("Status 2-3") : _("Status");
        break;
    default:
        name = _("File/Folder");
    }
    if (text)
        *text = name;
    return alignment;
}

void DirTreeColumns::Append(int id, int flags, int width, int position, int side)
{
    stDirTreeColumnData record;
    record.id = id;
    record.flags = flags;
    record.width = width;
    record.position = position;
    record.alignment = GetColName_AL_FromID(id, side, nullptr);
    records_.push_back(record);
    // The range check protects the table, which is indexed directly by id. If an id occurs twice,
    // the later position wins here, while IndexOf finds the earlier record.
    if (position >= 0 && id >= 1 && id <= 7)
        positionById_[id] = position;
}

void DirTreeColumns::SetHeaderData(const wxString& text, const DirTreeColumnsContext& context)
{
    records_.clear();
    std::fill(std::begin(positionById_), std::end(positionById_), -1);
    int shown = 0;
    if (text.Find('|') != wxNOT_FOUND) {
        const wxArrayString fields = wxStringTokenize(text, "|", wxTOKEN_RET_EMPTY_ALL);
        const size_t count = fields.size();
        bool dropped = false;
        size_t at = 0;
        // A single field left at the end, as after a closing bar, is ignored and does not count as
        // damage.
        while (at + 1 < count) {
            const long id = NumberOf(fields[at]);
            // A negative id costs one field and reading resumes at the next: "-5|3|1|80" drops -5
            // and then reads 3|1|80 as a record. The drop still brings in the defaults afterwards.
            if (id < 0) {
                dropped = true;
                at += 1;
                continue;
            }
            const long flags = NumberOf(fields[at + 1]);
            if (flags < 0) {
                dropped = true;
                at += 2;
                continue;
            }
            if (at + 2 >= count) {
                dropped = true;
                break;
            }
            // Positions are not in the text; they count the shown records from 0, and hidden ones
            // get -1.
            const int position = (flags & stDirTreeColumnData::kShown) ? shown++ : -1;
            // The id is cut to its low byte, so 258 becomes 2. The width is not checked, since -1
            // is a valid entry for no stored width.
            Append(static_cast<int>(id & 0xFF), static_cast<int>(flags),
                   static_cast<int>(NumberOf(fields[at + 2])), position, context.side);
            at += 3;
        }
        if (!dropped)
            return;
    }
    // Records read so far stay in place, and the defaults are added behind them with positions
    // from shown onward.
    AppendDefaults(shown, context);
}

// With next 0 and side 1, a folder mode puts Action at 4, Type at 5 and Status at 6. In other
// modes Action has no position, and Type and Status move up to 4 and 5. Status has a position on
// side 2 just in a three-way comparison.
void DirTreeColumns::AppendDefaults(int next, const DirTreeColumnsContext& context)
{
    const int side = context.side;
    constexpr int shown = stDirTreeColumnData::kShown;
    Append(kName, shown, -1, next, side);
    Append(kSize, shown, -1, next + 1, side);
    Append(kDate, shown, -1, next + 2, side);
    Append(kCRC, 0, -1, next + 3, side);
    const bool action =
        context.compareMode == ZDX_MODE_FOLDER || context.compareMode == ZDX_MODE_FOLDER_SYNC;
    if (action) {
        Append(kAction, shown, -1, next + 4, side);
        next += 5;
    } else {
        Append(kAction, 0, -1, -1, side);
        next += 4;
    }
    Append(kType, 0, -1, next, side);
    const bool status = side == 1 || (side == 2 && context.threeWay);
    Append(kStatus, 0, -1, status ? next + 1 : -1, side);
}

// Leaves positions out; SetHeaderData numbers the shown columns afresh when it reads the text
// back.
wxString DirTreeColumns::GetHeaderData() const
{
    wxString text;
    for (const stDirTreeColumnData& record : records_) {
        if (!text.empty())
            text << "|";
        text << record.id << "|" << record.flags << "|" << record.width;
    }
    return text;
}

// Returns the first match, so asking for -1 finds the first record without a position; pass real
// positions.
int DirTreeColumns::IndexAt(int position) const
{
    for (size_t at = 0; at < records_.size(); ++at)
        if (records_[at].position == position)
            return static_cast<int>(at);
    return -1;
}

int DirTreeColumns::IndexOf(int id) const
{
    for (size_t at = 0; at < records_.size(); ++at)
        if (records_[at].id == id)
            return static_cast<int>(at);
    return -1;
}

// The pointer leads into the record list and must not be kept across SetHeaderData, which clears
// that list.
const stDirTreeColumnData* DirTreeColumns::Find(int id) const
{
    const int at = IndexOf(id);
    return at < 0 ? nullptr : &records_[at];
}

int DirTreeColumns::PositionOf(int id) const
{
    return id >= 1 && id <= 7 ? positionById_[id] : -1;
}

// Replaces the whole record, id and position included. Pass a record with the same id, or later
// lookups by id will miss it; PositionOf goes on giving the position from the last rebuild.
bool DirTreeColumns::Set(int id, const stDirTreeColumnData& record)
{
    const int at = IndexOf(id);
    if (at < 0)
        return false;
    records_[at] = record;
    return true;
}

unsigned short DirTreeColumns::CountAvailable(bool all) const
{
    return static_cast<unsigned short>(
        std::count_if(records_.begin(), records_.end(), [all](const stDirTreeColumnData& r) {
            return r.IsAvailable() && (all || (r.flags & stDirTreeColumnData::kShown));
        }));
}

// Returns 0 and leaves position unwritten when the column is not on. With a stored width of -1, a
// fallback of 120 gives 120, while a null fallback gives -1.
int DirTreeColumns::WidthOf(int id, const int* fallback, int* position) const
{
    const stDirTreeColumnData* record = Find(id);
    if (!record || !record->IsOn())
        return 0;
    if (position)
        *position = record->position;
    if (record->width <= 0 && fallback && *fallback > 0)
        return *fallback;
    return record->width;
}

// Changes flags and widths of records that exist already and adds none, so it must follow
// SetHeaderData. Positions stay, unknown ids are skipped, and an empty id or flags field ends the
// reading.
void DirTreeColumns::ReadColumnsData(const wxString& text)
{
    const wxArrayString fields = wxStringTokenize(text, "|", wxTOKEN_RET_EMPTY_ALL);
    for (size_t at = 0; at + 2 < fields.size(); at += 3) {
        if (fields[at].empty() || fields[at + 1].empty())
            break;
        const int found = IndexOf(static_cast<int>(NumberOf(fields[at])));
        if (found < 0)
            continue;
        records_[found].flags = static_cast<int>(NumberOf(fields[at + 1]));
        records_[found].width = static_cast<int>(NumberOf(fields[at + 2]));
    }
}

const stDirTreeColumnData* DirTreeColumns::AtPosition(int position) const
{
    const int at = IndexAt(position);
    return at < 0 ? nullptr : &records_[at];
}

// Returns the id of the changed column, or 0 when nothing was changed. The lock is respected just
// when locked is given; with null the width is written regardless. The flag is set to true but not
// reset, so the caller has to start it at false.
int DirTreeColumns::SetWidthAt(int position, int width, bool* locked)
{
    const int at = IndexAt(position);
    if (at < 0)
        return 0;
    stDirTreeColumnData& record = records_[at];
    if (locked && (record.flags & stDirTreeColumnData::kLocked)) {
        *locked = true;
        return 0;
    }
    record.width = width;
    return record.id;
}

void DirTreeColumns::ResetLocked(int position)
{
    const int at = IndexAt(position);
    if (at >= 0)
        records_[at].flags &= ~stDirTreeColumnData::kLocked;
}

void DirTreeColumns::ToggleLock(int id)
{
    const int at = IndexOf(id);
    if (at >= 0)
        records_[at].flags ^= stDirTreeColumnData::kLocked;
}

// Changes the flag alone; the column's position stays until the records are rebuilt from text.
// True means the column is available, even if it was already in the wanted state.
bool DirTreeColumns::SetShown(int id, bool shown)
{
    const int at = IndexOf(id);
    if (at < 0 || !records_[at].IsAvailable())
        return false;
    if (shown)
        records_[at].flags |= stDirTreeColumnData::kShown;
    else
        records_[at].flags &= ~stDirTreeColumnData::kShown;
    return true;
}
