// A view derived from the control, with a bound handler of its own, destroyed while
// it holds rows with data and an open editor. A rows window that deletes its rows
// with a deletion event each sends them to a control whose derived part is already
// gone: the handler runs on freed memory (AddressSanitizer reports it; the flag below
// catches it without).
#include "TreeListWindowFixture.h"

namespace {

int handledAfterDestruction = 0;
int dataDestroyed = 0;

struct CountedData : wxTreeItemData
{
    ~CountedData() override { ++dataDestroyed; }
};

class DerivedView : public orvTreeListCtrl
{
public:
    DerivedView(wxWindow* parent)
        : orvTreeListCtrl(4, parent, wxID_ANY, wxPoint(0, 0), wxSize(400, 300),
                          wxTR_HIDE_ROOT | wxTR_MULTIPLE)
    {
        Bind(wxEVT_TREE_DELETE_ITEM, [this](wxTreeEvent& e) {
            if (gone_)
                ++handledAfterDestruction;
            deleted_.push_back(GetItemText(e.GetItem(), 0));
        });
        Bind(wxEVT_TREE_END_LABEL_EDIT, [this](wxTreeEvent&) {
            if (gone_)
                ++handledAfterDestruction;
            deleted_.push_back("edit ended");
        });
    }
    ~DerivedView() override { gone_ = true; }

private:
    // Stays readable after destruction only in memory nobody reused: the counter
    // outside the object is the test's witness.
    bool gone_ = false;
    std::vector<wxString> deleted_;
};

class TreeListDestructionTest : public TreeListWindowFixture
{
};

TEST_F(TreeListDestructionTest, DestroyingADerivedViewFreesItsRowsWithoutEvents)
{
    handledAfterDestruction = dataDestroyed = 0;
    auto* view = new DerivedView(frame);
    view->AddColumn("Name", 150);
    view->AddColumn("Size", 80, wxALIGN_LEFT, -1, true, true);
    const wxTreeItemId root = view->AddRoot("root");
    for (int i = 0; i < 50; ++i) {
        const wxTreeItemId folder =
            view->AppendItem(root, wxString::Format("folder%d", i), 0, -1, -1, new CountedData);
        for (int j = 0; j < 3; ++j)
            view->AppendItem(folder, wxString::Format("file%d", j), 1, -1, -1, new CountedData);
    }
    Settle();
    wxTreeItemIdValue cookie;
    view->EditLabel(view->GetFirstChild(root, cookie), 1);
    Settle();
    view->Destroy();
    Settle();
    EXPECT_EQ(handledAfterDestruction, 0);
    EXPECT_EQ(dataDestroyed, 200) << "every row's data is freed";
}

TEST_F(TreeListDestructionTest, DeletingRowsWhileAliveSendsTheEventsToTheControlOnly)
{
    auto* view = new orvTreeListCtrl(4, frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300),
                                     wxTR_HIDE_ROOT | wxTR_MULTIPLE);
    view->AddColumn("Name", 150);
    const wxTreeItemId root = view->AddRoot("root");
    view->AppendItem(view->AppendItem(root, "one", -1), "one child", -1);
    view->AppendItem(root, "two", -1);
    int deletions = 0, reachedParent = 0;
    view->Bind(wxEVT_TREE_DELETE_ITEM, [&](wxTreeEvent& e) {
        ++deletions;
        e.Skip();
    });
    frame->Bind(wxEVT_TREE_DELETE_ITEM, [&](wxTreeEvent&) { ++reachedParent; });
    view->DeleteChildren(root);
    EXPECT_EQ(deletions, 3);
    EXPECT_EQ(reachedParent, 0) << "a skipped deletion event stops at the control";
    EXPECT_EQ(view->GetCount(), 0u);
    view->Destroy();
    Settle();
}

} // namespace
