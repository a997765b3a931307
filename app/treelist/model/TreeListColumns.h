// The header's columns in display order, with the total of their widths (hidden
// columns included), and the arithmetic the header and the rows do over them: where
// a shown column starts, the column under an x, the border under the pointer, a
// dragged border's width, and a title cut to its column.
//
// Operations given a column outside 0 .. count - 1 change nothing.
#pragma once

#include "treelist/model/orvTreeListColumnInfo.h"

#include <functional>
#include <memory>
#include <vector>

// The owning array of column records: each stored record is a copy of its own.
class wxArrayTreeListColumnInfo
{
public:
    size_t GetCount() const { return records_.size(); }
    orvTreeListColumnInfo& operator[](size_t index) { return *records_[index]; }
    const orvTreeListColumnInfo& operator[](size_t index) const { return *records_[index]; }
    void Add(const orvTreeListColumnInfo& record);
    void Insert(const orvTreeListColumnInfo& record, size_t before);
    void RemoveAt(size_t index);

private:
    std::vector<std::unique_ptr<orvTreeListColumnInfo>> records_;
};

class TreeListColumns
{
public:
    int GetCount() const { return static_cast<int>(columns_.GetCount()); }
    bool IsValid(int column) const { return column >= 0 && column < GetCount(); }
    // The stored record, or the invalid-column record.
    const orvTreeListColumnInfo& Get(int column) const;
    int GetTotalWidth() const { return totalWidth_; }

    void Add(const orvTreeListColumnInfo& record);
    // Only before an existing column: appending is Add's.
    bool Insert(int before, const orvTreeListColumnInfo& record);
    bool Remove(int column);
    // Copies every field; true when the width changed.
    bool Set(int column, const orvTreeListColumnInfo& record);
    bool SetWidth(int column, int width);
    bool SetText(int column, const wxString& text);

    // Sum of the widths of the shown columns before column.
    int ShownStart(int column) const;
    // Sum of the widths of every column before column, hidden ones included.
    int StartOf(int column) const;
    // The shown column whose span [left, left + width) holds x, or -1.
    int ShownColumnAt(int x) const;

    // Where a pointer at logical x lies among the borders: the column whose right
    // border is within 2 pixels, or the shown column under it, or the last shown
    // column; minX is that column's left edge.
    struct BorderHit
    {
        int column = -1;
        bool onBorder = false;
        int minX = 0;
    };
    BorderHit HitTestBorder(int x) const;

    // The right edges of the shown columns of positive width, in logical x.
    std::vector<int> SeparatorPositions() const;

private:
    wxArrayTreeListColumnInfo columns_;
    int totalWidth_ = 0;
};

namespace TreeListHeaderMath {

// A dragged border's resize line: never closer than 7 pixels to the column's left.
inline int DragLineX(int minX, int x)
{
    return x > minX + 7 ? x : minX + 7;
}
// The top of the header titles in an area of the given top and height.
inline int TitleTop(int areaY, int areaHeight, int textHeight)
{
    return areaY + (areaHeight - 1) / 2 - textHeight / 2;
}
// The title as the header shows it in a column of width: cut to width less the
// width of "X", ending in "..." when cut.
wxString CutTitle(const wxString& title, int width,
                  const std::function<int(const wxString&)>& textWidth);

} // namespace TreeListHeaderMath
