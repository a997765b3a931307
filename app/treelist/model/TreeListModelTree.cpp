// The row tree: insertion, deletion with its order of updates and events, expansion
// and the navigation queries.
#include "treelist/model/TreeListModel.h"

#include "treelist/model/TreeListSiblings.h"

namespace siblings = TreeListSiblings;

namespace {

void Free(const std::vector<orvTreeListItem*>& rows)
{
    for (orvTreeListItem* row : rows)
        delete row;
}

} // namespace

int TreeListModel::GetCount() const
{
    return root_ ? siblings::ChildrenAll(root_) : 0;
}

int TreeListModel::GetChildrenCount(const orvTreeListItem* row, bool recursively) const
{
    if (!row)
        return 0;
    return recursively ? siblings::ChildrenAll(row) : siblings::Count(row);
}

orvTreeListItem* TreeListModel::MakeRow(orvTreeListItem* parent, const wxString& text, int iconKind,
                                        int image, int selectedImage, wxClientData* data)
{
    // Rows whose texts come from the callback store none.
    std::vector<wxString> texts;
    if (!HasFlag(treelist::kVirtualTexts)) {
        texts.resize(static_cast<size_t>(columns_.GetCount()));
        if (mainColumn_ >= 0 && mainColumn_ < columns_.GetCount())
            texts[static_cast<size_t>(mainColumn_)] = text;
    }
    auto* row = new orvTreeListItem(parent, std::move(texts), image, selectedImage, data, iconKind);
    row->SetHeight(OwnHeightOf(row));
    return row;
}

orvTreeListItem* TreeListModel::AddRoot(const wxString& text, int image, int selectedImage,
                                        wxClientData* data)
{
    if (root_ || columns_.GetCount() == 0)
        return nullptr;
    dirty_ = true;
    root_ = MakeRow(nullptr, text, -1, image, selectedImage, data);
    if (HasFlag(treelist::kHideRoot)) {
        root_->SetMarkedHasChildren(true);
        root_->SetCollapsed(false);
        current_ = siblings::First(root_);
    }
    siblings::Refresh(root_);
    return root_;
}

orvTreeListItem* TreeListModel::DoInsertItem(orvTreeListItem* parent, int index,
                                             const wxString& text, int iconKind, int image,
                                             int selectedImage, wxClientData* data)
{
    if (!parent)
        return nullptr;
    dirty_ = true;
    orvTreeListItem* row = MakeRow(parent, text, iconKind, image, selectedImage, data);
    siblings::Insert(parent, index, row);
    return row;
}

orvTreeListItem* TreeListModel::InsertItemAfter(orvTreeListItem* parent, orvTreeListItem* previous,
                                                const wxString& text, int iconKind, int image,
                                                int selectedImage, wxClientData* data)
{
    if (!parent)
        return nullptr;
    const int index =
        previous && previous->GetItemParent() == parent ? siblings::IndexOf(previous) + 1 : 0;
    return DoInsertItem(parent, index, text, iconKind, image, selectedImage, data);
}

orvTreeListItem* TreeListModel::AppendItem(orvTreeListItem* parent, const wxString& text,
                                           int iconKind, int image, int selectedImage,
                                           wxClientData* data)
{
    if (!parent)
        return nullptr;
    return DoInsertItem(parent, siblings::Count(parent), text, iconKind, image, selectedImage,
                        data);
}

void TreeListModel::Delete(orvTreeListItem* row)
{
    if (!row || row == root_)
        return;
    DoDeleteItem(row);
}

void TreeListModel::DeleteChildren(orvTreeListItem* row)
{
    if (!row)
        return;
    dirty_ = true;
    DeleteChildRows(row);
}

// The children leave their parent's sibling tree in one cut, and are freed after the
// last event: unlinking them one by one re-summed the tree up to the root per row.
void TreeListModel::DeleteChildRows(orvTreeListItem* row)
{
    std::vector<orvTreeListItem*> gone;
    LetChildrenGo(row, gone);
    if (gone.empty())
        return;
    siblings::RemoveChildren(row);
    Free(gone);
}

void TreeListModel::DoDeleteItem(orvTreeListItem* row)
{
    std::vector<orvTreeListItem*> gone;
    LetGo(row, row->GetItemParent() ? siblings::Next(row) : nullptr, gone);
    if (row->GetItemParent())
        siblings::Remove(row);
    Free(gone);
}

// Last child first; each row is the last one left when it goes, so no sibling
// follows it for the cursor.
void TreeListModel::LetChildrenGo(orvTreeListItem* row, std::vector<orvTreeListItem*>& gone)
{
    for (orvTreeListItem* child = siblings::Last(row); child; child = siblings::Prev(child))
        LetGo(child, nullptr, gone);
}

// What deleting row does, children first, but with the row left in place: the
// caller unlinks and frees the rows in gone.
void TreeListModel::LetGo(orvTreeListItem* row, orvTreeListItem* next,
                          std::vector<orvTreeListItem*>& gone)
{
    dirty_ = true;
    listener_.EndLiveEdit();
    if (row == dragItem_)
        EndDragState();
    if (row == current_)
        current_ = next;
    if (row == anchor_)
        anchor_ = nullptr;
    if (row == selectedSingle_) {
        selectedSingle_ = current_;
        SelectItem(current_, nullptr, true);
    }
    LetChildrenGo(row, gone);
    SendEvent(TreeListEventType::DeleteItem, row);
    ForgetRow(row);
    gone.push_back(row);
}

void TreeListModel::DeleteRoot()
{
    if (!root_)
        return;
    dirty_ = true;
    selectedSingle_ = anchor_ = current_ = nullptr;
    DeleteChildRows(root_);
    if (root_ == dragItem_)
        EndDragState();
    SendEvent(TreeListEventType::DeleteItem, root_);
    DestroyRow(root_);
    root_ = nullptr;
}

void TreeListModel::DestroyRow(orvTreeListItem* row)
{
    ForgetRow(row);
    delete row;
}

void TreeListModel::ForgetRow(orvTreeListItem* row)
{
    selection_.Forget(row);
    if (row == editItem_)
        editItem_ = nullptr;
    if (row == selectedSingle_)
        selectedSingle_ = nullptr;
    if (row == current_)
        current_ = nullptr;
}

void TreeListModel::EndDragState()
{
    dragStarted_ = dragging_ = false;
    listener_.ReleaseMouseCapture();
    dragItem_ = nullptr;
}

orvTreeListItem* TreeListModel::GetNextSibling(const orvTreeListItem* row) const
{
    return row && row->GetItemParent() ? siblings::Next(row) : nullptr;
}

orvTreeListItem* TreeListModel::GetPrevSibling(const orvTreeListItem* row) const
{
    return row && row->GetItemParent() ? siblings::Prev(row) : nullptr;
}

orvTreeListItem* TreeListModel::GetFirstChild(const orvTreeListItem* row, long& cookie) const
{
    cookie = 0;
    return row ? siblings::First(row) : nullptr;
}

orvTreeListItem* TreeListModel::GetNextChild(const orvTreeListItem* row, long& cookie) const
{
    orvTreeListItem* child = row ? siblings::At(row, static_cast<int>(cookie) + 1) : nullptr;
    if (child)
        ++cookie;
    return child;
}

orvTreeListItem* TreeListModel::GetPrevChild(const orvTreeListItem* row, long& cookie) const
{
    if (!row || cookie <= 0)
        return nullptr;
    orvTreeListItem* child = siblings::At(row, static_cast<int>(cookie) - 1);
    if (child)
        --cookie;
    return child;
}

orvTreeListItem* TreeListModel::GetLastChild(const orvTreeListItem* row, long& cookie) const
{
    if (!row)
        return nullptr;
    cookie = siblings::Count(row) - 1;
    return siblings::Last(row);
}

orvTreeListItem* TreeListModel::GetNext(const orvTreeListItem* row, bool fullTree) const
{
    if (!row)
        return nullptr;
    if (row->HasChildren() && (fullTree || row->IsExpanded()))
        return siblings::First(row);
    for (const orvTreeListItem* r = row; r->GetItemParent(); r = r->GetItemParent())
        if (orvTreeListItem* next = siblings::Next(r))
            return next;
    return nullptr;
}

orvTreeListItem* TreeListModel::GetPrev(const orvTreeListItem* row, bool fullTree) const
{
    if (!row || !row->GetItemParent())
        return nullptr;
    orvTreeListItem* prev = siblings::Prev(row);
    if (!prev)
        return row->GetItemParent();
    while (prev->HasChildren() && (fullTree || prev->IsExpanded()))
        prev = siblings::Last(prev);
    return prev;
}

bool TreeListModel::HasCollapsedAncestor(const orvTreeListItem* row) const
{
    for (const orvTreeListItem* a = row->GetItemParent(); a; a = a->GetItemParent()) {
        if (a == root_ && HasFlag(treelist::kHideRoot))
            continue;
        if (a->IsCollapsed())
            return true;
    }
    return false;
}

bool TreeListModel::IsVisible(orvTreeListItem* row, bool fullRow)
{
    if (!row || HasCollapsedAncestor(row))
        return false;
    wxRect rect;
    GetBoundingRect(row, rect);
    const TreeListViewport view = listener_.GetViewport();
    if (rect.height == 0 || rect.y >= view.clientHeight || rect.y + rect.height - 1 < 0)
        return false;
    if (fullRow)
        return true;
    return rect.width != 0 && rect.x < view.clientWidth && rect.x + rect.width - 1 >= 0;
}

orvTreeListItem* TreeListModel::GetNextVisible(const orvTreeListItem* row, bool fullRow)
{
    const TreeListViewport view = listener_.GetViewport();
    orvTreeListItem* r = GetNext(row, false);
    while (r && !IsVisible(r, fullRow)) {
        const int top = RowY(r) - view.viewY;
        if (top >= view.clientHeight)
            return nullptr; // every row after it lies lower still
        orvTreeListItem* next = GetNext(r, false);
        // Rows wholly above the view are never visible: go on from the view's top row.
        if (top + GetLineHeight(r) <= 0) {
            orvTreeListItem* atTop = RowAtY(view.viewY);
            if (atTop && RowY(atTop) > RowY(r))
                next = atTop;
        }
        r = next;
    }
    return r;
}

orvTreeListItem* TreeListModel::GetPrevVisible(const orvTreeListItem* row, bool fullRow)
{
    orvTreeListItem* r = GetPrev(row, true);
    while (r && !IsVisible(r, fullRow))
        r = GetPrev(r, true);
    return r;
}

void TreeListModel::SetExpanded(orvTreeListItem* row, bool expand)
{
    if (!row || !row->IsExpandable() || row->IsExpanded() == expand)
        return;
    TreeListEvent event(expand ? TreeListEventType::ItemExpanding
                               : TreeListEventType::ItemCollapsing,
                        row, currentColumn_);
    if (SendEvent(event) && !event.allowed)
        return;
    row->SetCollapsed(!expand);
    dirty_ = true;
    siblings::Refresh(row);
    event.type = expand ? TreeListEventType::ItemExpanded : TreeListEventType::ItemCollapsed;
    SendEvent(event);
}

void TreeListModel::Expand(orvTreeListItem* row)
{
    SetExpanded(row, true);
}

void TreeListModel::Collapse(orvTreeListItem* row)
{
    SetExpanded(row, false);
}

void TreeListModel::Toggle(orvTreeListItem* row)
{
    if (!row)
        return;
    if (row->IsCollapsed())
        Expand(row);
    else
        Collapse(row);
}

void TreeListModel::ExpandAll(orvTreeListItem* row)
{
    Expand(row);
    if (!row || row->IsCollapsed())
        return;
    for (orvTreeListItem* child = siblings::First(row); child; child = siblings::Next(child))
        ExpandAll(child);
}

void TreeListModel::CollapseAndReset(orvTreeListItem* row)
{
    Collapse(row);
    DeleteChildren(row);
}

void TreeListModel::EnsureVisible(orvTreeListItem* row)
{
    if (!row)
        return;
    for (orvTreeListItem* a = row->GetItemParent(); a; a = a->GetItemParent())
        Expand(a);
    listener_.ScrollToRow(row);
    RefreshLine(row);
}
