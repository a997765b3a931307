// Finding a row by its main-column text, and sorting a row's children.
#include "treelist/model/TreeListModel.h"

#include "treelist/model/TreeListSiblings.h"

#include <algorithm>

namespace siblings = TreeListSiblings;

namespace {

constexpr int kWalkExpanded = 0x01;
constexpr int kWalkVisible = 0x02;
constexpr int kWalkSiblings = 0x04;
constexpr int kPrefix = 0x10;
constexpr int kIgnoreCase = 0x20;

} // namespace

orvTreeListItem* TreeListModel::NextInWalk(orvTreeListItem* row, int mode)
{
    if (mode & kWalkSiblings)
        return GetNextSibling(row);
    if (mode & kWalkVisible)
        return GetNextVisible(row, false);
    return GetNext(row, !(mode & kWalkExpanded));
}

bool TreeListModel::TextMatches(const wxString& rowText, const wxString& text, int mode) const
{
    const wxString compared = (mode & kPrefix) ? rowText.Mid(0, text.length()) : rowText;
    return (mode & kIgnoreCase) ? compared.CmpNoCase(text) == 0 : compared.Cmp(text) == 0;
}

orvTreeListItem* TreeListModel::FindItem(orvTreeListItem* row, const wxString& text, int mode)
{
    if (!root_)
        return nullptr;
    orvTreeListItem* top = HasFlag(treelist::kHideRoot) ? siblings::First(root_) : root_;
    orvTreeListItem* next = row ? NextInWalk(row, mode) : nullptr;
    if (!next)
        next = top;
    bool wrapped = false;
    while (next && next != row) {
        if (TextMatches(GetItemText(next, mainColumn_), text, mode))
            return next;
        next = NextInWalk(next, mode);
        if (!next && row && !wrapped) {
            wrapped = true;
            next = top;
        }
    }
    return nullptr;
}

void TreeListModel::SortChildren(orvTreeListItem* row)
{
    if (!row || siblings::Count(row) < 2 || sorting_)
        return;
    dirty_ = true;
    sorting_ = true;
    std::vector<orvTreeListItem*> children = siblings::Children(row);
    std::stable_sort(children.begin(), children.end(),
                     [this](orvTreeListItem* a, orvTreeListItem* b) {
                         return listener_.CompareItems(a, b) < 0;
                     });
    siblings::Rearrange(row, children);
    sorting_ = false;
}

int TreeListModel::CompareMainTexts(orvTreeListItem* first, orvTreeListItem* second)
{
    return GetItemText(first, mainColumn_).Cmp(GetItemText(second, mainColumn_));
}
