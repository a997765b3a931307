#include "newsessions/model/DirTreeColumns.h"

#include "services/CompareModes.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace {

constexpr int kCentred = 0x900;

long NumberOf(const wxString& field)
{
    long value = 0;
    field.ToLong(&value);
    return value;
}

} // namespace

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
        while (at + 1 < count) {
            const long id = NumberOf(fields[at]);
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
            const int position = (flags & stDirTreeColumnData::kShown) ? shown++ : -1;
            Append(static_cast<int>(id & 0xFF), static_cast<int>(flags),
                   static_cast<int>(NumberOf(fields[at + 2])), position, context.side);
            at += 3;
        }
        if (!dropped)
            return;
    }
    AppendDefaults(shown, context);
}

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

const stDirTreeColumnData* DirTreeColumns::Find(int id) const
{
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [id](const stDirTreeColumnData& r) { return r.id == id; });
    return found == records_.end() ? nullptr : &*found;
}

int DirTreeColumns::PositionOf(int id) const
{
    return id >= 1 && id <= 7 ? positionById_[id] : -1;
}
