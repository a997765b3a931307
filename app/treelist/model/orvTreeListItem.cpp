/*
 * Holds a row's texts, images, data and attribute record, growing the per-column vectors and
 * making the record only when a caller needs them. The main column's images sit in a fixed array
 * indexed by state, the other columns' in a vector. Nothing here updates the sums over rows, so a
 * change of height or expansion needs TreeListSiblings::Refresh afterwards.
 */
#include "treelist/model/orvTreeListItem.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"

#include <algorithm>
#include <limits>

orvTreeListItem::orvTreeListItem(orvTreeListItem* parent, std::vector<wxString> texts, int image,
                                 int selectedImage, wxClientData* data, int iconKind)
    : parent_(parent), texts_(std::move(texts)),
      data_(data), images_{static_cast<short>(image), static_cast<short>(selectedImage), -1, -1},
      iconKind_(iconKind)
{
}

orvTreeListItem::~orvTreeListItem()
{
    delete data_;
    if (state_ & kOwnsAttr)
        delete attr_;
}

wxString orvTreeListItem::GetStoredText(int column) const
{
    if (column < 0 || column >= static_cast<int>(texts_.size()))
        return wxString();
    return texts_[static_cast<size_t>(column)];
}

void orvTreeListItem::SetText(int column, const wxString& text, int columnCount)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(texts_.size())) {
        if (column >= columnCount)
            return;
        // Pads to the full column count, not just to column: with 1 stored text, column 2 and
        // columnCount 4, columns 1 and 3 become empty texts.
        texts_.resize(static_cast<size_t>(columnCount));
    }
    texts_[static_cast<size_t>(column)] = text;
}

int orvTreeListItem::GetImage(int column, int state, int mainColumn) const
{
    if (column == mainColumn)
        return state >= 0 && state < treelist::kIconSlots ? images_[state] : -1;
    if (column < 0 || column >= static_cast<int>(columnImages_.size()))
        return -1;
    return columnImages_[static_cast<size_t>(column)];
}

void orvTreeListItem::SetImage(int column, int image, int state, int mainColumn, int columnCount)
{
    if (column == mainColumn) {
        if (state >= 0 && state < treelist::kIconSlots)
            images_[state] = static_cast<short>(image);
        return;
    }
    if (column < 0)
        return;
    if (column >= static_cast<int>(columnImages_.size())) {
        if (column >= columnCount)
            return;
        // New entries start at -1, which GetImage also returns for columns never stored.
        columnImages_.resize(static_cast<size_t>(columnCount), -1);
    }
    columnImages_[static_cast<size_t>(column)] = static_cast<short>(image);
}

int orvTreeListItem::GetCurrentImage() const
{
    int slot = treelist::kIconNormal;
    if (IsCollapsed())
        slot = IsSelected() ? treelist::kIconSelected : treelist::kIconNormal;
    else
        slot = IsSelected() ? treelist::kIconSelectedExpanded : treelist::kIconExpanded;
    // An expanded row with Normal 5 and Expanded -1 shows image 5.
    return images_[slot] == -1 ? images_[treelist::kIconNormal] : images_[slot];
}

orvTreeListItemAttr& orvTreeListItem::Attr()
{
    if (!attr_) {
        attr_ = new orvTreeListItemAttr;
        const orvThemes::Compare* compare =
            orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
        attr_->textColorIndex = compare->folderMatchPair_.foreground.GetDataIndex();
        attr_->hasTextColorIndex = true;
        // Tells the destructor to delete the record.
        SetBit(kOwnsAttr, true);
    }
    return *attr_;
}

void orvTreeListItem::SetTextWidth(int width)
{
    // Capped because the field is a short: a width of 40000 is kept as 32767 instead of wrapping
    // to a negative number.
    textWidth_ = static_cast<short>(std::min<int>(width, std::numeric_limits<short>::max()));
    SetBit(kMeasured, true);
}
