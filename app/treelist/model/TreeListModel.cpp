// Construction, settings, measurements and what a row shows.
#include "treelist/model/TreeListModel.h"

#include "treelist/model/TreeListSiblings.h"

#include <wx/defs.h>

#include <algorithm>

// Keeps the tree's window-wide settings, derives the expander size, image size, indent and line
// height from them, and changes what single rows show. Changes to image lists, fonts or spacing
// run through CalculateLineHeight, which sets a base for lineHeight_ and then measures the rows,
// whose heights can only raise it. UpdatePaintMetrics has to come before that measuring, because a
// row's height depends on imageHeight_. Changes to one row store the value, measure again where
// the font is involved, and end in RefreshLine, which asks for a repaint only while dirty_ is
// clear.
TreeListModel::TreeListModel(TreeListListener& listener, const TreeListColumns& columns)
    : listener_(listener), columns_(columns)
{
}

TreeListModel::~TreeListModel()
{
    if (root_)
        FreeTree(root_);
}

void TreeListModel::FreeTree(orvTreeListItem* row)
{
    // An explicit stack replaces recursion, so the depth of the tree does not load the call stack.
    // Children are pushed before their parent is deleted, because finding them reads the parent.
    std::vector<orvTreeListItem*> pending{row};
    while (!pending.empty()) {
        orvTreeListItem* next = pending.back();
        pending.pop_back();
        for (orvTreeListItem* child = TreeListSiblings::First(next); child;
             child = TreeListSiblings::Next(child))
            pending.push_back(child);
        delete next;
    }
}

long TreeListModel::CreateStyle(long style)
{
    // The named bits are cleared first, so what the caller passed for them has no effect: the
    // expander and root-line bits end up off, the no-lines and scroll-bar bits on.
    style &= ~(treelist::kHasButtons | treelist::kNoLines | treelist::kLinesAtRoot | wxHSCROLL |
               wxVSCROLL);
    // Row lines are not forced by the system's version: the caller's bit stands.
    return style | treelist::kNoLines | wxHSCROLL | wxVSCROLL;
}

void TreeListModel::SetWindowStyle(long style)
{
    // XOR leaves just the bits that differ. This runs before style_ is replaced, so the rows are
    // unselected while the old selection mode is still in force.
    if ((style ^ style_) & treelist::kMultiple)
        UnselectAll();
    const bool variableChanged = (style ^ style_) & treelist::kVariableRowHeight;
    style_ = style;
    dirty_ = true;
    // Needs the new style_, which HasFlag reads, and must precede the measuring below, which uses
    // imageHeight_.
    UpdatePaintMetrics();
    if (variableChanged && root_)
        MeasureAllHeights(root_);
}

bool TreeListModel::HasButtons() const
{
    // A buttons list counts as soon as it is set, even with no images in it; UpdatePaintMetrics
    // then falls back to a fixed expander size.
    return buttonImages_.set || HasFlag(treelist::kHasButtons) || HasFlag(treelist::kTwistButtons);
}

void TreeListModel::SetIndent(unsigned indent)
{
    // Values under 16 are raised to 16. In a tree with buttons, the next UpdatePaintMetrics
    // replaces the indent with one derived from the button width.
    indent_ = std::max(indent, 16u);
    dirty_ = true;
}

void TreeListModel::SetLineSpacing(unsigned spacing)
{
    lineSpacing_ = spacing;
    dirty_ = true;
    CalculateLineHeight();
}

void TreeListModel::SetImageLists(const TreeListImageInfo& normal, const TreeListImageInfo& buttons)
{
    // A refill hands the same lists again: re-measuring every row would change nothing.
    if (normal == normalImages_ && buttons == buttonImages_)
        return;
    normalImages_ = normal;
    buttonImages_ = buttons;
    dirty_ = true;
    UpdatePaintMetrics();
    CalculateLineHeight();
}

void TreeListModel::FontsChanged(int charHeight)
{
    charHeight_ = charHeight;
    // Zero is the mark for "not measured" that TextHeightOf tests, so the measuring started by
    // CalculateLineHeight below asks for the new fonts' heights.
    normalTextHeight_ = boldTextHeight_ = 0;
    if (root_) {
        std::vector<orvTreeListItem*> pending{root_};
        while (!pending.empty()) {
            orvTreeListItem* row = pending.back();
            pending.pop_back();
            // Cached label widths belong to the old font; each is measured again when next asked
            // for.
            row->ForgetTextWidth();
            for (orvTreeListItem* c = TreeListSiblings::First(row); c;
                 c = TreeListSiblings::Next(c))
                pending.push_back(c);
        }
    }
    CalculateLineHeight();
}

void TreeListModel::CalculateLineHeight()
{
    std::vector<int> images;
    for (const TreeListImageInfo* list : {&normalImages_, &buttonImages_})
        if (list->set && list->count > 0)
            images.push_back(list->size.GetHeight());
    // Starts again from the base value, so the line height can also shrink. The pass over the rows
    // then lifts it wherever a row needs more.
    lineHeight_ =
        TreeListArithmetic::LineHeight(charHeight_, static_cast<int>(lineSpacing_), images);
    if (root_)
        MeasureAllHeights(root_);
}

void TreeListModel::UpdatePaintMetrics()
{
    if (buttonImages_.set && buttonImages_.count > 0) {
        buttonWidth_ = buttonImages_.size.GetWidth();
        buttonHeight_ = buttonImages_.size.GetHeight();
    } else if (buttonImages_.set || HasFlag(treelist::kHasButtons) ||
               HasFlag(treelist::kTwistButtons)) {
        buttonWidth_ = buttonHeight_ = 9;
    }
    if (normalImages_.set && normalImages_.count > 0) {
        imageWidth_ = normalImages_.size.GetWidth();
        imageHeight_ = normalImages_.size.GetHeight();
    }
    // With an 18-pixel button image the indent is max(16, 18 + 2) = 20; with the 9-pixel default
    // and no list it is max(16, 9 + 5) = 16.
    if (buttonImages_.set)
        indent_ = static_cast<unsigned>(std::max(16, buttonWidth_ + 2));
    else if (HasFlag(treelist::kHasButtons) || HasFlag(treelist::kTwistButtons))
        indent_ = static_cast<unsigned>(std::max(16, buttonWidth_ + 5));
}

int TreeListModel::GetLineHeight(const orvTreeListItem* row) const
{
    // A null row gets the common height, even with variable row heights.
    return HasFlag(treelist::kVariableRowHeight) && row ? row->GetHeight() : lineHeight_;
}

int TreeListModel::TextHeightOf(orvTreeListItem* row)
{
    const orvTreeListItemAttr* attr = row->GetAttributes();
    // A row with its own font is measured on every call, since the two cached heights hold only
    // for the shared normal and bold fonts.
    if (attr && attr->HasValidFont())
        return listener_.RowMeasurer(row).zdxGetTextExtent(L" ", 1).GetHeight();
    int& cached = row->IsBold() ? boldTextHeight_ : normalTextHeight_;
    if (cached == 0)
        cached = listener_.RowMeasurer(row).zdxGetTextExtent(L" ", 1).GetHeight();
    return cached;
}

int TreeListModel::OwnHeightOf(orvTreeListItem* row)
{
    const int h = TreeListArithmetic::RowHeight(TextHeightOf(row), imageHeight_);
    // With uniform heights one taller row moves the others: if lineHeight_ goes from 18 to 22, the
    // fourth of several collapsed rows under a hidden root moves from y 54 to 66. Hence the layout
    // is marked dirty.
    if (h > lineHeight_) {
        lineHeight_ = h;
        dirty_ = true;
    }
    return h;
}

void TreeListModel::MeasureHeight(orvTreeListItem* row)
{
    const int h = OwnHeightOf(row);
    // The siblings' sums are refreshed only for a real change, and after SetHeight so that they
    // take in the new height.
    if (h != row->GetHeight()) {
        row->SetHeight(h);
        TreeListSiblings::Refresh(row);
    }
}

void TreeListModel::MeasureAllHeights(orvTreeListItem* row)
{
    std::vector<orvTreeListItem*> pending{row};
    while (!pending.empty()) {
        orvTreeListItem* next = pending.back();
        pending.pop_back();
        MeasureHeight(next);
        for (orvTreeListItem* c = TreeListSiblings::First(next); c; c = TreeListSiblings::Next(c))
            pending.push_back(c);
    }
}

wxString TreeListModel::GetItemText(const orvTreeListItem* row, int column)
{
    if (!row)
        return wxString();
    // With virtual texts the listener supplies the text from the row's data, and the stored text
    // is not consulted.
    if (HasFlag(treelist::kVirtualTexts))
        return listener_.GetVirtualText(row->GetData(), column);
    return row->GetStoredText(column);
}

wxString TreeListModel::GetItemText(wxClientData* data, int column)
{
    return listener_.GetVirtualText(data, column);
}

void TreeListModel::SetItemText(orvTreeListItem* row, int column, const wxString& text)
{
    if (!row)
        return;
    row->SetText(column, text, columns_.GetCount());
    // Only the main column's text width is cached on the row; GetItemWidth measures cells afresh
    // on each call.
    if (column == mainColumn_)
        row->ForgetTextWidth();
    RefreshLine(row);
}

int TreeListModel::GetItemImage(const orvTreeListItem* row, int column, int state) const
{
    return row ? row->GetImage(column, state, mainColumn_) : -1;
}

void TreeListModel::SetItemImage(orvTreeListItem* row, int column, int image, int state)
{
    if (!row)
        return;
    row->SetImage(column, image, state, mainColumn_, columns_.GetCount());
    RefreshLine(row);
}

void TreeListModel::SetItemBold(orvTreeListItem* row, bool bold)
{
    if (!row || row->IsBold() == bold)
        return;
    row->SetBold(bold);
    // Bold text has other widths and uses the other cached height, so the label width is dropped
    // and the row measured again before the repaint.
    row->ForgetTextWidth();
    MeasureHeight(row);
    RefreshLine(row);
}

void TreeListModel::SetItemHasChildren(orvTreeListItem* row, bool has)
{
    if (!row)
        return;
    row->SetMarkedHasChildren(has);
    RefreshLine(row);
}

void TreeListModel::SetItemData(orvTreeListItem* row, wxClientData* data)
{
    if (row)
        row->SetData(data);
}

size_t TreeListModel::GetItemTextColorIndex(const orvTreeListItem* row) const
{
    const orvTreeListItemAttr* attr = row ? row->GetAttributes() : nullptr;
    // Index 0 is returned both for a row without an index and for one whose stored index is 0.
    return attr && attr->hasTextColorIndex ? attr->textColorIndex : 0;
}

size_t TreeListModel::GetItemBackgroundColorIndex(const orvTreeListItem* row) const
{
    const orvTreeListItemAttr* attr = row ? row->GetAttributes() : nullptr;
    return attr && attr->hasBackgroundColorIndex ? attr->backgroundColorIndex : 0;
}

void TreeListModel::SetItemTextColorIndex(orvTreeListItem* row, size_t index)
{
    if (!row)
        return;
    // Stored also when the row already has its record (from a background index or a
    // font): the folder view re-colours rows whose stripe is set.
    orvTreeListItemAttr& attr = row->Attr();
    attr.textColorIndex = index;
    attr.hasTextColorIndex = true;
    RefreshLine(row);
}

void TreeListModel::SetItemBackgroundColorIndex(orvTreeListItem* row, size_t index)
{
    if (!row)
        return;
    orvTreeListItemAttr& attr = row->Attr();
    attr.backgroundColorIndex = index;
    attr.hasBackgroundColorIndex = true;
    RefreshLine(row);
}

void TreeListModel::SetItemTextRgb(orvTreeListItem* row, std::optional<uint32_t> rgb)
{
    if (!row)
        return;
    row->Attr().textRgb = rgb;
    RefreshLine(row);
}

void TreeListModel::SetItemBackgroundRgb(orvTreeListItem* row, std::optional<uint32_t> rgb)
{
    if (!row)
        return;
    row->Attr().backgroundRgb = rgb;
    RefreshLine(row);
}

void TreeListModel::SetItemFont(orvTreeListItem* row, std::unique_ptr<TreeListRowFont> font)
{
    if (!row)
        return;
    // The row's attributes take ownership of the font. It must be in place before MeasureHeight,
    // which reads it through TextHeightOf.
    row->Attr().font = std::move(font);
    row->ForgetTextWidth();
    MeasureHeight(row);
    RefreshLine(row);
}

void TreeListModel::SetActionColZDX(orvTreeListItem* row, bool flag)
{
    if (row)
        row->SetActionCell(flag);
}

bool TreeListModel::SendEvent(TreeListEventType type, orvTreeListItem* row)
{
    // The event is local, so callers get just the result of sending it. To read back a veto or a
    // changed label, use the overload that takes the event.
    TreeListEvent event{type};
    event.item = row;
    event.integer = currentColumn_;
    return SendEvent(event);
}

bool TreeListModel::SendEvent(TreeListEvent& event)
{
    return listener_.Send(event);
}

void TreeListModel::RefreshLine(const orvTreeListItem* row)
{
    if (row && !dirty_)
        listener_.RefreshRow(row);
}

void TreeListModel::RefreshSelected()
{
    for (orvTreeListItem* row : selection_.Rows())
        RefreshLine(row);
}
