// Deleting a row's children, or a row with its children, in one pass must leave what
// deleting the same rows one leaf at a time leaves: the same events in the same
// order, the same cursor, anchor and selection, and the same sums in every sibling
// tree that stays.
#include "TreeListModelFixture.h"

#include <wx/defs.h>

namespace {

using namespace treelist;

struct DeletionCase
{
    const char* label;
    const char* outline;
    const char* target;
    bool childrenOnly;
    // Made current before the deletion; "-" for none.
    const char* current;
    // Shift+Down from the current row: it becomes the anchor, both rows selected.
    bool shiftDown;
    // Selected alone (single selection) after the rest; "-" for none.
    const char* single;
    // Selection changes are vetoed while the rows go.
    bool vetoSelection;
};
void PrintTo(const DeletionCase& c, std::ostream* os)
{
    *os << c.label;
}

class TreeListBatchDeletionTest : public TreeListModelFixture,
                                  public ::testing::WithParamInterface<DeletionCase>
{
protected:
    void Prepare(const DeletionCase& c)
    {
        model = std::make_unique<TreeListModel>(listener, columns);
        model->FontsChanged(FixedWidthMeasurer::kCharHeight);
        rows.clear();
        listener.handler = nullptr;
        Build(c.outline);
        if (std::string(c.current) != "-") {
            model->SetCurrentItem(Row(c.current));
            if (c.shiftDown) {
                TreeListKey down;
                down.code = WXK_DOWN;
                down.shift = true;
                model->OnChar(down);
            }
        }
        if (std::string(c.single) != "-")
            model->SelectItem(Row(c.single), nullptr, true);
        listener.Clear();
        if (c.vetoSelection)
            listener.handler = [](TreeListEvent& e) {
                if (e.type == TreeListEventType::SelChanging)
                    e.allowed = false;
                return e.type == TreeListEventType::SelChanging;
            };
    }

    // Every row that stays, depth first, with the sums of its children's tree.
    std::string State() const
    {
        std::string text = "events: " + Events() + "\ncurrent " + Name(model->GetCurrentItem()) +
                           ", anchor " + Name(model->GetAnchorItem()) + ", selected [" +
                           Selected() + "] of " + std::to_string(model->GetSelectionCount()) +
                           ", count " + std::to_string(model->GetCount()) + ", height " +
                           std::to_string(model->TreeHeight()) + "\n";
        for (const orvTreeListItem* row = model->GetRootItem(); row;
             row = model->GetNext(row, true))
            text += Name(row) + ": " + std::to_string(TreeListSiblings::Count(row)) + " " +
                    std::to_string(TreeListSiblings::ChildrenShown(row)) + " " +
                    std::to_string(TreeListSiblings::ChildrenPixels(row)) + " " +
                    std::to_string(TreeListSiblings::ChildrenAll(row)) + " at " +
                    std::to_string(model->RowY(row)) + "\n";
        return text;
    }

    // The rows to go, depth first.
    std::vector<orvTreeListItem*> Going(const DeletionCase& c) const
    {
        std::vector<orvTreeListItem*> going;
        orvTreeListItem* target = Row(c.target);
        if (!c.childrenOnly)
            going.push_back(target);
        const orvTreeListItem* end = target;
        while (end && !model->GetNextSibling(end))
            end = end->GetItemParent();
        const orvTreeListItem* stop = end ? model->GetNextSibling(end) : nullptr;
        for (orvTreeListItem* row = model->GetNext(target, true); row && row != stop;
             row = model->GetNext(row, true))
            going.push_back(row);
        return going;
    }
};

TEST_P(TreeListBatchDeletionTest, EqualsDeletingTheRowsOneAtATime)
{
    const DeletionCase& c = GetParam();
    Prepare(c);
    const std::vector<orvTreeListItem*> going = Going(c);
    // Last row first: each is a leaf when it goes.
    for (auto row = going.rbegin(); row != going.rend(); ++row)
        model->Delete(*row);
    const std::string oneByOne = State();

    Prepare(c);
    if (c.childrenOnly)
        model->DeleteChildren(Row(c.target));
    else
        model->Delete(Row(c.target));
    EXPECT_EQ(State(), oneByOne);
}

// A single-selected row with children is left out: one at a time it would go after
// its children, where one deletion chooses the next row before them.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeListBatchDeletionTest,
    ::testing::Values(
        DeletionCase{"EverythingUnderTheRoot", "a(a1 a2(a21 a22)) b(b1) c", "root", true, "a21",
                     false, "-", false},
        DeletionCase{"AFolderInTheMiddle", "a(a1) b(b1 b2(b21 b22 b23) b3) c(c1)", "b", false,
                     "b22", true, "-", false},
        DeletionCase{"AFolderChildrenOnly", "a(a1) b(b1 b2(b21 b22 b23) b3) c(c1)", "b", true, "b2",
                     true, "-", false},
        DeletionCase{"TheSingleSelectedLeaf", "a(a1 a2 a3) b", "a", true, "a1", false, "a2", false},
        DeletionCase{"ASelectionVetoed", "a(a1 a2 a3) b", "a", true, "a3", false, "a3", true},
        DeletionCase{"TheLastFolderWithCursorOutside", "a(a1) b(b1(b11 b12) b2)", "b", false, "a1",
                     true, "-", false},
        DeletionCase{"ARowWithoutChildren", "a(a1 a2) b", "b", true, "-", false, "-", false},
        DeletionCase{"DeepChain", "a(b(c(d(e(f)))) a2) z", "a", false, "e", true, "-", false}),
    [](const ::testing::TestParamInfo<DeletionCase>& info) { return info.param.label; });

} // namespace
