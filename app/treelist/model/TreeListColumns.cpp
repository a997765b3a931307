/*
 * Stores the column records and answers position questions by walking them from the left and
 * summing widths. The total width is kept as a running sum, so each operation here that can change
 * a width adjusts it in the same step. TreeListColumns checks the index before it touches the
 * array, whose own operations do not check. Hidden columns count in the total and in StartOf, but
 * not in the hit tests, ShownStart or the separators.
 */
#include "treelist/model/TreeListColumns.h"

#include "ORVThemes/ControlGeometry.h"

void wxArrayTreeListColumnInfo::Add(const orvTreeListColumnInfo& record)
{
    // Each record has its own heap allocation, so its address stays the same when others are added
    // or removed.
    records_.push_back(std::make_unique<orvTreeListColumnInfo>(record));
}

void wxArrayTreeListColumnInfo::Insert(const orvTreeListColumnInfo& record, size_t before)
{
    records_.insert(records_.begin() + static_cast<long>(before),
                    std::make_unique<orvTreeListColumnInfo>(record));
}

void wxArrayTreeListColumnInfo::RemoveAt(size_t index)
{
    records_.erase(records_.begin() + static_cast<long>(index));
}

const orvTreeListColumnInfo& TreeListColumns::Get(int column) const
{
    // The record for a bad index is one shared object, so a caller can read its fields without
    // checking first.
    return IsValid(column) ? columns_[static_cast<size_t>(column)] : wxInvalidTreeListColumnInfo;
}

void TreeListColumns::Add(const orvTreeListColumnInfo& record)
{
    columns_.Add(record);
    totalWidth_ += record.GetWidth();
}

bool TreeListColumns::Insert(int before, const orvTreeListColumnInfo& record)
{
    // An index equal to the count is refused too, so this cannot append.
    if (!IsValid(before))
        return false;
    columns_.Insert(record, static_cast<size_t>(before));
    totalWidth_ += record.GetWidth();
    return true;
}

bool TreeListColumns::Remove(int column)
{
    if (!IsValid(column))
        return false;
    // Must be read before RemoveAt destroys the record.
    totalWidth_ -= columns_[static_cast<size_t>(column)].GetWidth();
    columns_.RemoveAt(static_cast<size_t>(column));
    return true;
}

bool TreeListColumns::Set(int column, const orvTreeListColumnInfo& record)
{
    if (!IsValid(column))
        return false;
    orvTreeListColumnInfo& stored = columns_[static_cast<size_t>(column)];
    // Taken before the copy overwrites it: going from 80 to 100 adds 20 to the total and returns
    // true, while a change of text alone returns false.
    const int oldWidth = stored.GetWidth();
    if (&stored != &record)
        stored = record;
    totalWidth_ += stored.GetWidth() - oldWidth;
    return stored.GetWidth() != oldWidth;
}

bool TreeListColumns::SetWidth(int column, int width)
{
    if (!IsValid(column))
        return false;
    orvTreeListColumnInfo& stored = columns_[static_cast<size_t>(column)];
    // Needs the old width, so it comes before SetWidth.
    totalWidth_ += width - stored.GetWidth();
    stored.SetWidth(width);
    return true;
}

bool TreeListColumns::SetText(int column, const wxString& text)
{
    if (!IsValid(column))
        return false;
    columns_[static_cast<size_t>(column)].SetText(text);
    return true;
}

int TreeListColumns::ShownStart(int column) const
{
    int x = 0;
    // A column past the end gives the sum over all shown columns, and a negative one gives 0.
    for (int i = 0; i < column && i < GetCount(); ++i)
        if (Get(i).IsShown())
            x += Get(i).GetWidth();
    return x;
}

int TreeListColumns::StartOf(int column) const
{
    int x = 0;
    for (int i = 0; i < column && i < GetCount(); ++i)
        x += Get(i).GetWidth();
    return x;
}

int TreeListColumns::ShownColumnAt(int x) const
{
    int left = 0;
    for (int i = 0; i < GetCount(); ++i) {
        if (!Get(i).IsShown())
            continue;
        const int width = Get(i).GetWidth();
        // The right edge belongs to the next column. With widths 50, 30 (hidden) and 40, x = 50
        // gives column 2 and x = 90 gives -1. A column of width 0 is never hit.
        if (x >= left && x < left + width)
            return i;
        left += width;
    }
    return -1;
}

TreeListColumns::BorderHit TreeListColumns::HitTestBorder(int x) const
{
    BorderHit hit;
    int right = 0;
    for (int i = 0; i < GetCount(); ++i) {
        if (!Get(i).IsShown())
            continue;
        right += Get(i).GetWidth();
        hit.column = i;
        // Tested before the column's inside, so a pointer just right of a border still gets the
        // column on its left. With widths 50 and 40, x from 48 to 52 is on column 0's border,
        // while 53 lies in column 1 with minX 50. Where two borders are in reach, the left one
        // wins.
        if (x - right < 3 && right - x < 3) {
            hit.onBorder = true;
            return hit;
        }
        if (x < right)
            return hit;
        hit.minX = right;
    }
    return hit;
}

std::vector<int> TreeListColumns::SeparatorPositions() const
{
    std::vector<int> positions;
    int x = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const orvTreeListColumnInfo& column = Get(i);
        // A column of width 0 would repeat the position before it.
        if (!column.IsShown() || column.GetWidth() <= 0)
            continue;
        x += column.GetWidth();
        positions.push_back(x);
    }
    return positions;
}

namespace TreeListHeaderMath {

wxString CutTitle(const wxString& title, int width,
                  const std::function<int(const wxString&)>& textWidth)
{
    // With a width of 100 and an "X" 8 wide, the title gets 92. The measuring callback should use
    // the font the title is drawn in, or the cut will not fit.
    const int limit = width - textWidth("X");
    return wxString(orvThemes::ChopText(title.ToStdWstring(), limit, [&](const std::wstring& text) {
        return textWidth(wxString(text));
    }));
}

} // namespace TreeListHeaderMath
