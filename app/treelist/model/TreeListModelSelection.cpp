// Selection: a replacing select clears then flips, keeping others flips, a range
// tags the shown rows between its ends.
#include "treelist/model/TreeListModel.h"

#include "treelist/model/TreeListSiblings.h"

#include <algorithm>

namespace siblings = TreeListSiblings;

void TreeListModel::SetSelected(orvTreeListItem* row, bool selected)
{
    if (selection_.Set(row, selected))
        RefreshLine(row);
}

bool TreeListModel::SelectItem(orvTreeListItem* item, orvTreeListItem* last, bool unselectOthers)
{
    TreeListEvent event{TreeListEventType::SelChanging};
    event.item = item;
    event.oldItem = current_;
    event.integer = currentColumn_;
    if (SendEvent(event) && !event.allowed)
        return false;
    const bool multiple = HasFlag(treelist::kMultiple);
    const bool allCleared = unselectOthers && multiple;
    if (unselectOthers) {
        if (multiple)
            UnselectAll();
        else
            Unselect();
    }
    if (last && item && last != item) {
        if (!allCleared)
            UnselectAll();
        orvTreeListItem* first = item;
        orvTreeListItem* end = last;
        if (PreorderIndex(last) < PreorderIndex(item))
            std::swap(first, end);
        if (!TagAllChildrenUntilLast(first, end))
            TagNextChildren(first, end);
    } else if (item) {
        SetSelected(item, !item->IsSelected());
        if (unselectOthers)
            selectedSingle_ = item->IsSelected() ? item : nullptr;
    } else if (!allCleared) {
        UnselectAll();
    }
    event.type = TreeListEventType::SelChanged;
    SendEvent(event);
    return true;
}

bool TreeListModel::TagAllChildrenUntilLast(orvTreeListItem* row, orvTreeListItem* last)
{
    SetSelected(row, true);
    if (row == last)
        return true;
    if (row->IsExpanded())
        for (orvTreeListItem* child = siblings::First(row); child; child = siblings::Next(child))
            if (TagAllChildrenUntilLast(child, last))
                return true;
    return false;
}

bool TreeListModel::TagNextChildren(orvTreeListItem* row, orvTreeListItem* last)
{
    for (orvTreeListItem* r = row;; r = r->GetItemParent()) {
        orvTreeListItem* parent = r->GetItemParent();
        if (!parent)
            return TagAllChildrenUntilLast(r, last);
        if ((parent->HasChildren() && parent->IsExpanded()) ||
            (parent == root_ && HasFlag(treelist::kHideRoot)))
            for (orvTreeListItem* s = siblings::Next(r); s; s = siblings::Next(s))
                if (TagAllChildrenUntilLast(s, last))
                    return true;
    }
}

void TreeListModel::SelectAll()
{
    if (!HasFlag(treelist::kMultiple) || !root_)
        return;
    TreeListEvent event{TreeListEventType::SelChanging};
    event.item = root_;
    event.oldItem = current_;
    event.integer = -1;
    if (SendEvent(event) && !event.allowed)
        return;
    orvTreeListItem* first = siblings::First(root_);
    orvTreeListItem* last = siblings::Last(root_);
    if (first && !TagAllChildrenUntilLast(first, last))
        TagNextChildren(first, last);
    event.type = TreeListEventType::SelChanged;
    SendEvent(event);
}

void TreeListModel::Unselect()
{
    if (!selectedSingle_)
        return;
    SetSelected(selectedSingle_, false);
    selectedSingle_ = nullptr;
}

void TreeListModel::UnselectAllChildren(orvTreeListItem* row)
{
    if (!row)
        return;
    for (orvTreeListItem* selected : selection_.Rows()) {
        bool inside = row == root_;
        for (const orvTreeListItem* a = selected; a && !inside; a = a->GetItemParent())
            inside = a == row;
        if (!inside)
            continue;
        SetSelected(selected, false);
        if (selected == selectedSingle_)
            selectedSingle_ = nullptr;
    }
}

int TreeListModel::PreorderIndex(const orvTreeListItem* row) const
{
    int index = 0;
    for (const orvTreeListItem* r = row; r->GetItemParent(); r = r->GetItemParent())
        index += 1 + siblings::AllBefore(r);
    return index;
}

size_t TreeListModel::GetSelections(std::vector<orvTreeListItem*>& rows) const
{
    rows = selection_.Rows();
    std::vector<std::pair<int, orvTreeListItem*>> ordered;
    ordered.reserve(rows.size());
    for (orvTreeListItem* row : rows)
        ordered.emplace_back(PreorderIndex(row), row);
    std::sort(ordered.begin(), ordered.end());
    for (size_t i = 0; i < ordered.size(); ++i)
        rows[i] = ordered[i].second;
    return rows.size();
}
