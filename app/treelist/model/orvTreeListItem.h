// One row of the tree-list control: a text and an image per column, client data it
// owns, an attribute record made on demand, and its state bits. Callers outside the
// control address it through a wxTreeItemId wrapping its pointer.
//
// Positions are not stored: a row's place follows from the running sums its parent
// keeps over its children (TreeListSiblings), so it is always the painted place.
#pragma once

#include "treelist/model/TreeListStyle.h"
#include "treelist/model/orvTreeListItemAttr.h"

#include <wx/clntdata.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

class orvTreeListItem;

// A row's place among its siblings: the siblings form a balanced search tree ordered
// by position, each node summing its subtree, so positions, counts and the row at a
// height are found in logarithmic time. children is the root of the row's own
// children's tree.
struct TreeListLinks
{
    orvTreeListItem* left = nullptr;
    orvTreeListItem* right = nullptr;
    orvTreeListItem* up = nullptr;
    orvTreeListItem* children = nullptr;
    // Over this node's subtree of siblings: the siblings, the rows they show (each
    // sibling with its shown descendants), those rows' heights, and every row below
    // them, collapsed ones included.
    int nodes = 1;
    int shown = 1;
    int pixels = 0;
    int all = 1;
};

class orvTreeListItem
{
public:
    // image and selectedImage fill the Normal and Selected slots; the row starts
    // collapsed and owns data.
    orvTreeListItem(orvTreeListItem* parent, std::vector<wxString> texts, int image,
                    int selectedImage, wxClientData* data, int iconKind);
    // Deletes the data and an owned attribute record; children are not touched.
    ~orvTreeListItem();
    orvTreeListItem(const orvTreeListItem&) = delete;
    orvTreeListItem& operator=(const orvTreeListItem&) = delete;

    orvTreeListItem* GetItemParent() const { return parent_; }

    // The stored text; empty past the stored texts.
    wxString GetStoredText(int column) const;
    // Overwrites a stored column, or pads up to columnCount first; a column at or
    // past columnCount (or negative) changes nothing.
    void SetText(int column, const wxString& text, int columnCount);

    // The main column's slot for state, or another column's image (state unused).
    int GetImage(int column, int state, int mainColumn) const;
    void SetImage(int column, int image, int state, int mainColumn, int columnCount);
    // The slot for the row's present state, the Normal image when that slot is -1.
    int GetCurrentImage() const;

    wxClientData* GetData() const { return data_; }
    void SetData(wxClientData* data) { data_ = data; }
    int GetIconKind() const { return iconKind_; }
    bool GetActionCell() const { return actionCell_; }
    void SetActionCell(bool flag) { actionCell_ = flag; }

    bool IsCollapsed() const { return state_ & kCollapsed; }
    bool IsExpanded() const { return !IsCollapsed(); }
    void SetCollapsed(bool collapsed) { SetBit(kCollapsed, collapsed); }
    bool IsSelected() const { return state_ & kSelected; }
    bool IsMarkedHasChildren() const { return state_ & kMarked; }
    void SetMarkedHasChildren(bool has) { SetBit(kMarked, has); }
    bool IsBold() const { return state_ & kBold; }
    void SetBold(bool bold) { SetBit(kBold, bold); }
    bool HasChildren() const { return links_.children != nullptr; }
    // Has children or is marked as having them: it shows an expander.
    bool IsExpandable() const { return HasChildren() || IsMarkedHasChildren(); }

    // The record if there is one (no creation).
    orvTreeListItemAttr* GetAttributes() const { return attr_; }
    // The record, made on first use with the text colour index of the folder
    // match-pair foreground of the current theme.
    orvTreeListItemAttr& Attr();

    // The row's own height, used with variable row heights and by the editor.
    int GetHeight() const { return height_; }
    void SetHeight(int height) { height_ = height; }
    // The main column's text width, measured when first needed.
    bool IsMeasured() const { return state_ & kMeasured; }
    int GetTextWidth() const { return textWidth_; }
    void SetTextWidth(int width);
    void ForgetTextWidth() { SetBit(kMeasured, false); }

    const TreeListLinks& Links() const { return links_; }
    TreeListLinks& Links() { return links_; }

private:
    friend class TreeListSelectionSet;
    void SetSelectedBit(bool selected) { SetBit(kSelected, selected); }

    enum Bits : std::uint8_t
    {
        kCollapsed = 0x01,
        kSelected = 0x02,
        kMarked = 0x04,
        kBold = 0x08,
        kOwnsAttr = 0x10,
        kMeasured = 0x20,
    };
    void SetBit(std::uint8_t bit, bool on)
    {
        state_ =
            on ? static_cast<std::uint8_t>(state_ | bit) : static_cast<std::uint8_t>(state_ & ~bit);
    }

    TreeListLinks links_;
    orvTreeListItem* parent_;
    std::vector<wxString> texts_;
    wxClientData* data_;
    orvTreeListItemAttr* attr_ = nullptr;
    std::vector<short> columnImages_;
    short images_[treelist::kIconSlots];
    int iconKind_;
    short textWidth_ = 0;
    int height_ = 0;
    std::uint8_t state_ = kCollapsed;
    bool actionCell_ = false;
};
