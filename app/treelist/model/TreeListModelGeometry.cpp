// Where rows and cells are: row positions from the running sums, label widths
// measured on first use, hit tests, bounding rectangles and cell widths.
#include "treelist/model/TreeListModel.h"

#include "treelist/model/TreeListSiblings.h"

#include <algorithm>
#include <cstdlib>

namespace siblings = TreeListSiblings;

namespace {

// The room a right-aligned text keeps from its column's right edge.
constexpr int kRightTextMargin = 4;

} // namespace

// Computes where rows, labels and cells lie, and finds the row under a point. Positions are
// derived on demand: RowY climbs from a row to the root adding up what lies above, and RowAtY
// descends the other way. RowX gives the expander's centre, TextX builds the label's start on it,
// and hit tests and bounding rectangles combine these. HitTest and GetBoundingRect convert between
// window and logical coordinates with the listener's viewport; the rest work in logical ones.
// Expander size, image size and indent must be current before any of this is asked.
bool TreeListModel::IsShownRoot(const orvTreeListItem* row) const
{
    return row == root_ && !HasFlag(treelist::kHideRoot);
}

int TreeListModel::MainColumnX() const
{
    return columns_.ShownStart(mainColumn_);
}

int TreeListModel::RowY(const orvTreeListItem* row) const
{
    if (!row)
        return 0;
    const bool variable = HasFlag(treelist::kVariableRowHeight);
    int y = 0;
    for (const orvTreeListItem* r = row; r->GetItemParent(); r = r->GetItemParent()) {
        const orvTreeListItem* parent = r->GetItemParent();
        y += variable ? siblings::PixelsBefore(r) : siblings::ShownBefore(r) * lineHeight_;
        // Each level adds the parent's own line, except for a hidden root. With 20-pixel lines and
        // a hidden root, the second child of the third top-level row, all others collapsed, is at
        // 20 + 20 + 2 * 20 = 80.
        if (IsShownRoot(parent) || parent != root_)
            y += GetLineHeight(parent);
    }
    return y;
}

int TreeListModel::Level(const orvTreeListItem* row) const
{
    int level = 0;
    for (const orvTreeListItem* a = row->GetItemParent(); a; a = a->GetItemParent())
        ++level;
    // The test for level > 0 keeps a hidden root itself at 0 instead of -1.
    if (HasFlag(treelist::kHideRoot) && level > 0)
        --level;
    return level;
}

int TreeListModel::RowX(const orvTreeListItem* row) const
{
    const int indent = static_cast<int>(indent_);
    int x = MainColumnX() + 2;
    if (HasFlag(treelist::kLinesAtRoot))
        x += 5;
    // Half the button or indent, rounded up. With a 9-pixel button, indent 16, the main column at
    // 0 and no root lines, a level 2 row gives 2 + 5 + 32 = 39.
    x += HasButtons() ? buttonWidth_ - buttonWidth_ / 2 : indent - indent / 2;
    return x + indent * Level(row);
}

int TreeListModel::AlignmentOffset(int alignment, int columnWidth, int imageWidth,
                                   int textWidth) const
{
    const int lineWidth = HasFlag(treelist::kColumnLines) ? 1 : 0;
    // For a 100-pixel column, 18 of image, 40 of text and column lines, 39 pixels are left:
    // centred text moves by 19, right-aligned by 35. Contents wider than the column give 0 and so
    // start at the left.
    int w = columnWidth - (imageWidth + textWidth + lineWidth + 2);
    if (alignment == treelist::kAlignCentre)
        w /= 2;
    else if (alignment == treelist::kAlignRight)
        w -= kRightTextMargin; // off the column's edge, where the next one or the border begins
    else
        return 0;
    return w > 0 ? w : 0;
}

int TreeListModel::TextX(orvTreeListItem* row)
{
    int x = RowX(row) + 2;
    // Without buttons this takes back the half indent that RowX added, so the label does not leave
    // room for an expander.
    x += HasButtons() ? buttonWidth_ - buttonWidth_ / 2 + 5 : -static_cast<int>(indent_ / 2);
    const int image = HasImageList() ? row->GetCurrentImage() : -1;
    const int imageWidth = image != -1 ? imageWidth_ + 2 : 0;
    const orvTreeListColumnInfo& column = columns_.Get(mainColumn_);
    // Left-aligned columns need no offset, which spares measuring the text here.
    if (column.GetAlignment() != treelist::kAlignLeft)
        x += AlignmentOffset(column.GetAlignment(), column.GetWidth(), imageWidth,
                             MeasuredTextWidth(row));
    return x + imageWidth;
}

int TreeListModel::MeasuredTextWidth(orvTreeListItem* row)
{
    // Virtual texts can change without SetItemText being called, so their cached width is not
    // relied on.
    if (row->IsMeasured() && !HasFlag(treelist::kVirtualTexts))
        return row->GetTextWidth();
    wxString text = GetItemText(row, mainColumn_);
    // An empty text is measured as one space, so that the row keeps a label width that can be hit.
    if (text.empty())
        text = " ";
    const std::wstring wide = text.ToStdWstring();
    row->SetTextWidth(
        listener_.RowMeasurer(row).zdxGetTextExtent(wide.c_str(), static_cast<int>(wide.size())).x);
    return row->GetTextWidth();
}

int TreeListModel::RowWidth(orvTreeListItem* row)
{
    return imageWidth_ + MeasuredTextWidth(row) + 2;
}

orvTreeListItem* TreeListModel::RowAtY(int y) const
{
    if (!root_ || y < 0)
        return nullptr;
    const orvTreeListItem* r = root_;
    int offset = y;
    if (IsShownRoot(root_)) {
        const int h = GetLineHeight(root_);
        if (offset < h)
            return root_;
        if (root_->IsCollapsed())
            return nullptr;
        offset -= h;
    }
    if (HasFlag(treelist::kVariableRowHeight)) {
        // The lookup leaves offset counted from the top of the child it found. If that falls below
        // the child's own line, the search goes on among its children with the line taken off.
        while (orvTreeListItem* child = siblings::ChildAtPixels(r, offset)) {
            if (offset < child->GetHeight())
                return child;
            offset -= child->GetHeight();
            r = child;
        }
        return nullptr;
    }
    if (lineHeight_ <= 0)
        return nullptr;
    // With 20-pixel lines, a hidden root and a first row showing two children, y 50 gives 2: the
    // first row is found, one line is taken off, and its second child is reached with 0 left.
    int rows = offset / lineHeight_;
    while (orvTreeListItem* child = siblings::ChildAtShown(r, rows)) {
        if (rows == 0)
            return child;
        --rows;
        r = child;
    }
    return nullptr;
}

int TreeListModel::TreeHeight() const
{
    if (!root_)
        return 0;
    const bool variable = HasFlag(treelist::kVariableRowHeight);
    if (IsShownRoot(root_))
        return variable ? siblings::OwnPixels(root_) : siblings::OwnShown(root_) * lineHeight_;
    const int children =
        variable ? siblings::ChildrenPixels(root_) : siblings::ChildrenShown(root_) * lineHeight_;
    // Even a tree without shown children counts as one line high.
    return std::max(GetLineHeight(root_), children);
}

orvTreeListItem* TreeListModel::HitTestRows(const wxPoint& point, int& flags, int& column)
{
    flags = 0;
    column = -1;
    if (!root_ || point.x > columns_.GetTotalWidth())
        return nullptr;
    column = columns_.ShownColumnAt(point.x);
    // A row's band includes its bottom edge, which the row above wins.
    orvTreeListItem* row = RowAtY(point.y >= 1 ? point.y - 1 : point.y);
    if (!row || (row == root_ && !IsShownRoot(row)))
        return nullptr;
    const int x = point.x;
    const int y = point.y;
    const int mid = RowY(row) + GetLineHeight(row) / 2;
    flags |= y < mid ? treelist::kHitUpperPart : treelist::kHitLowerPart;
    const int rowX = RowX(row);
    // The expander is tested first and the icon next, each ending the search, so a point on either
    // does not also get a label or indent flag.
    if (row->IsExpandable() && HasButtons()) {
        const int left = rowX - buttonWidth_ / 2;
        const int top = mid - buttonHeight_ / 2;
        if (x >= left && x <= left + buttonWidth_ && y >= top && y <= top + buttonHeight_) {
            flags |= treelist::kHitOnButton;
            return row;
        }
    }
    const int textX = TextX(row);
    if (imageWidth_ > 0) {
        const int top = mid - imageHeight_ / 2;
        // TextX already includes the image width plus 2, so the icon is found by going back from
        // it: with textX 50 and 16-pixel images it spans 32 to 48.
        if (x >= textX - imageWidth_ - 2 && x <= textX - 2 && y >= top && y <= top + imageHeight_) {
            flags |= treelist::kHitOnIcon;
            return row;
        }
    }
    const int labelEnd = textX + RowWidth(row);
    const int mainEnd = columns_.StartOf(mainColumn_) + columns_.Get(mainColumn_).GetWidth();
    if (x >= textX && x <= labelEnd)
        flags |= treelist::kHitOnLabel;
    else if (x < rowX)
        flags |= treelist::kHitOnIndent;
    else if (x <= mainEnd && x > labelEnd)
        flags |= treelist::kHitOnRight;
    else if (column != -1 && column != mainColumn_)
        flags |= treelist::kHitOnColumn;
    return row;
}

orvTreeListItem* TreeListModel::HitTest(const wxPoint& point, int& flags, int& column)
{
    flags = 0;
    column = -1;
    const TreeListViewport view = listener_.GetViewport();
    if (point.x < 0)
        flags |= treelist::kHitToLeft;
    if (point.x > view.clientWidth)
        flags |= treelist::kHitToRight;
    if (point.y < 0)
        flags |= treelist::kHitAbove;
    if (point.y > view.clientHeight)
        flags |= treelist::kHitBelow;
    if (flags)
        return nullptr;
    orvTreeListItem* row =
        HitTestRows(wxPoint(point.x + view.viewX, point.y + view.viewY), flags, column);
    if (!row) {
        // Assigned, not added, and the column is reset too, because HitTestRows may have found a
        // column at a height where there is no row.
        flags = treelist::kHitNowhere;
        column = -1;
    }
    return row;
}

bool TreeListModel::GetBoundingRect(orvTreeListItem* row, wxRect& rect)
{
    if (!row)
        return false;
    const TreeListViewport view = listener_.GetViewport();
    rect.x = RowX(row) - view.viewX;
    rect.y = RowY(row) - view.viewY;
    rect.width = RowWidth(row);
    rect.height = GetLineHeight(row);
    return true;
}

int TreeListModel::GetItemWidth(int column, orvTreeListItem* row)
{
    if (!row)
        return 0;
    const std::wstring text = GetItemText(row, column).ToStdWstring();
    int w =
        listener_.RowMeasurer(row).zdxGetTextExtent(text.c_str(), static_cast<int>(text.size())).x;
    if (column != mainColumn_)
        return w + 8;
    w += 10;
    if (HasFlag(treelist::kLinesAtRoot))
        w += 5;
    if (HasButtons())
        w += buttonWidth_ + 5;
    if (row->GetCurrentImage() != -1 ||
        row->GetImage(mainColumn_, treelist::kIconNormal, mainColumn_) != -1)
        w += imageWidth_;
    // A 60-pixel text with 9-pixel buttons, no image or root lines, indent 16 and level 1 needs 60
    // + 10 + 14 + 16 = 100.
    return w + static_cast<int>(indent_) * Level(row);
}

int TreeListModel::GetBestColumnWidth(int column, orvTreeListItem* parent, int clientWidth)
{
    if (!parent)
        parent = root_;
    if (!parent)
        return 0;
    int width = 0;
    if (!HasFlag(treelist::kHideRoot)) {
        width = std::max(0, GetItemWidth(column, parent));
        // Once the limit is passed, the remaining rows cannot change the result, so they are not
        // measured.
        if (width > clientWidth)
            return clientWidth;
    }
    for (orvTreeListItem* child = siblings::First(parent); child; child = siblings::Next(child)) {
        width = std::max(width, GetItemWidth(column, child));
        if (width > clientWidth)
            return clientWidth;
        // Children of collapsed rows are left out, so the best width depends on what is expanded.
        if (child->IsExpanded()) {
            width = std::max(width, GetBestColumnWidth(column, child, clientWidth));
            if (width > clientWidth)
                return clientWidth;
        }
    }
    return width;
}
