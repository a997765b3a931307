// The keys: the row walk of the arrows and pages, the key table and type-ahead.
#include "treelist/model/TreeListModel.h"

#include "treelist/model/TreeListSiblings.h"

#include <wx/defs.h>

namespace siblings = TreeListSiblings;

namespace {

constexpr long long kTypeAheadMs = 500;
constexpr int kTypeAheadMode = 0x31;

} // namespace

int TreeListModel::ZDx_GetTreePageCount() const
{
    const TreeListViewport view = listener_.GetViewport();
    return TreeListArithmetic::PageCount(view.windowHeight, view.headerHeight, lineHeight_);
}

bool TreeListModel::ScrollTreeOnPage(bool, orvTreeListItem* item, orvTreeListItem*& result,
                                     int count, bool down) const
{
    if (!item)
        return false;
    orvTreeListItem* row = item;
    int steps = 0;
    while (steps < count) {
        orvTreeListItem* next = down ? GetNextExpanded(row) : GetPrevExpanded(row);
        if (!next || (next == root_ && HasFlag(treelist::kHideRoot)))
            break;
        row = next;
        ++steps;
    }
    // Nothing in that direction gives no target; fewer rows than the count stop at
    // the last one.
    if (count > 0 && steps == 0)
        return false;
    result = row;
    return true;
}

orvTreeListItem* TreeListModel::TypeAhead(int character, long long nowMs)
{
    if (nowMs >= findDeadlineMs_)
        findText_.clear();
    findText_ += wxUniChar(static_cast<wxUint32>(character));
    findDeadlineMs_ = nowMs + kTypeAheadMs;
    orvTreeListItem* found = FindItem(current_, findText_, kTypeAheadMode);
    while (!found && findText_.length() >= 2) {
        findText_.RemoveLast();
        found = FindItem(current_, findText_, kTypeAheadMode);
    }
    return found;
}

orvTreeListItem* TreeListModel::KeyTarget(const TreeListKey& key, bool& skip)
{
    orvTreeListItem* row = current_;
    const bool hidden = HasFlag(treelist::kHideRoot);
    const auto parentOrSibling = [&]() -> orvTreeListItem* {
        orvTreeListItem* parent = row->GetItemParent();
        return parent == root_ && hidden ? GetPrevSibling(row) : parent;
    };
    orvTreeListItem* target = nullptr;
    switch (key.code) {
    case WXK_BACK:
        return parentOrSibling();
    case WXK_RETURN:
        if (!SendEvent(TreeListEventType::ItemActivated, row) && row->IsExpandable())
            Toggle(row);
        return nullptr;
    case WXK_SPACE:
        SelectItem(row, nullptr, false);
        return nullptr;
    case '*':
    case WXK_MULTIPLY:
        if (row->IsExpandable()) {
            if (row->IsCollapsed())
                ExpandAll(row);
            else
                Collapse(row);
        }
        return nullptr;
    case '+':
    case WXK_ADD:
        if (row->IsExpandable() && row->IsCollapsed())
            Expand(row);
        return nullptr;
    case '-':
    case WXK_SUBTRACT:
        if (row->IsExpandable() && row->IsExpanded())
            Collapse(row);
        return nullptr;
    case WXK_END:
        target = root_ ? siblings::Last(root_) : nullptr;
        while (target && target->HasChildren())
            target = siblings::Last(target);
        return target;
    case WXK_HOME:
        return hidden ? siblings::First(root_) : root_;
    case WXK_LEFT:
        if (row->IsExpanded()) {
            Collapse(row);
            return nullptr;
        }
        return parentOrSibling();
    case WXK_RIGHT:
        if (!row->IsExpandable())
            return nullptr;
        if (row->IsCollapsed()) {
            Expand(row);
            return nullptr;
        }
        return siblings::First(row);
    case WXK_UP:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN: {
        const bool page = key.code == WXK_PAGEUP || key.code == WXK_PAGEDOWN;
        const bool down = key.code == WXK_DOWN || key.code == WXK_PAGEDOWN;
        if (ScrollTreeOnPage(true, row, target, page ? ZDx_GetTreePageCount() : 1, down))
            return target;
        return nullptr;
    }
    default:
        skip = true;
        // Type-ahead takes the character the key types; keys without one add nothing.
        if (key.code >= 32 && key.character != 0)
            return TypeAhead(key.character, key.nowMs);
        return nullptr;
    }
}

void TreeListModel::MoveToTarget(orvTreeListItem* target, const TreeListKey& key)
{
    if (!key.control)
        SelectItem(target, anchor_, !(key.shift && HasFlag(treelist::kMultiple)));
    EnsureVisible(target);
    orvTreeListItem* previous = current_;
    current_ = target;
    RefreshLine(previous);
}

TreeListKeyOutcome TreeListModel::OnChar(const TreeListKey& key)
{
    TreeListKeyOutcome outcome;
    TreeListEvent keyDown{TreeListEventType::KeyDown};
    keyDown.integer = currentColumn_;
    if (SendEvent(keyDown)) {
        outcome.finished = outcome.skip = true;
        return outcome;
    }
    const auto anchorRule = [&] {
        if (HasFlag(treelist::kMultiple) && key.shift) {
            if (!anchor_)
                anchor_ = current_;
        } else {
            anchor_ = nullptr;
        }
    };
    if (!current_) {
        outcome.finished = true;
        if (!root_)
            return outcome;
        current_ = HasFlag(treelist::kHideRoot) ? siblings::First(root_) : root_;
        SelectItem(current_, nullptr, true);
        anchorRule();
        outcome.skip = true;
        return outcome;
    }
    anchorRule();
    if (orvTreeListItem* target = KeyTarget(key, outcome.skip))
        MoveToTarget(target, key);
    return outcome;
}
