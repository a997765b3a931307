// The sync-action drop-down as a person uses it over a folder tree's row.
#include "textview/CZD_TreeCombo.h"

#include "folders/directory_result_file_data.h"
#include "services/zdxEvents.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

namespace {

// Drives the drop-down on a plain window that plays the tree, with a single row of data behind it.
// ShowComboControl fills the list from the row and a side, Choose plays the user's pick, and the
// outcome is read in two places: the row's sync_action pair and updates, which collects the client
// data of the events that reach the tree. SetUp must finish first, as the tests share that row and
// combo.
class TreeComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tree", wxDefaultPosition, wxSize(400, 300));
        tree = new wxWindow(frame, wxID_ANY);
        combo = new CZD_TreeCombo(tree, wxID_ANY);
        combo->Hide();
        tree->Bind(zdxEVT_UPDATE_AFTER_COMBO, [this](orvCommandEvent& event) {
            updates.push_back(static_cast<directory_result_file_data*>(event.GetClientData()));
        });
        frame->Show();
        row.disp_status[0] = 5; // left newer
        row.disp_status[1] = 6;
        row.sync_action[0] = 4;
        row.sync_action[1] = 4;
    }
    void TearDown() override
    {
        // Destroy on a frame puts off its deletion, and the tree and the combo go with it as its
        // children.
        frame->Destroy();
        wxYield();
    }
    // The user picks an entry: the toolkit selects it and sends the choice event.
    void Choose(int entry)
    {
        // SetSelection sends no event, so the choice event is built by hand below.
        combo->SetSelection(entry);
        wxCommandEvent event(wxEVT_CHOICE, combo->GetId());
        event.SetEventObject(combo);
        event.SetInt(entry);
        combo->GetEventHandler()->ProcessEvent(event);
        // Lets an update that was queued reach the tree's handler before a test looks at updates.
        wxYield();
    }

    wxFrame* frame = nullptr;
    wxWindow* tree = nullptr;
    CZD_TreeCombo* combo = nullptr;
    directory_result_file_data row{};
    std::vector<directory_result_file_data*> updates;
};

TEST_F(TreeComboTest, OpensOverTheCellWithTheCurrentAction)
{
    row.sync_action[0] = 2;
    const wxRect cell(40, 20, 90, 24);
    EXPECT_EQ(1, combo->ShowComboControl(cell, cell, &row, 1));
    ASSERT_EQ(3u, combo->GetCount());
    EXPECT_EQ("Copy-->", combo->GetString(0));
    EXPECT_EQ("Delete", combo->GetString(1));
    EXPECT_EQ("None", combo->GetString(2));
    EXPECT_EQ(0, combo->GetSelection());
    EXPECT_TRUE(combo->IsShown());
    // The list opens at the cell's lower edge: 20 + 24 = 44, with the cell's own left edge and
    // width.
    EXPECT_EQ(wxPoint(40, 44), combo->GetPosition());
    EXPECT_EQ(90, combo->GetSize().x);
}

TEST_F(TreeComboTest, ChoosingACopySetsTheOtherSideAndTellsTheTree)
{
    const wxRect cell(0, 0, 90, 24);
    combo->ShowComboControl(cell, cell, &row, 1);
    Choose(0);
    EXPECT_EQ(1, row.sync_action[0]);
    EXPECT_EQ(3, row.sync_action[1]);
    ASSERT_EQ(1u, updates.size());
    EXPECT_EQ(&row, updates[0]);
    EXPECT_FALSE(combo->IsShown());
}

TEST_F(TreeComboTest, RightTreeAndUnchangedChoices)
{
    row.sync_action[0] = 1;
    row.sync_action[1] = 3;
    const wxRect cell(0, 0, 90, 24);
    combo->ShowComboControl(cell, cell, &row, 0);
    EXPECT_EQ("<--Copy", combo->GetString(0));
    EXPECT_EQ(1, combo->GetSelection());
    Choose(1); // "Delete" again: nothing changes, nothing queued
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(combo->IsShown());
    // The unchanged choice hid the combo, so it has to be opened again before the next pick.
    combo->ShowComboControl(cell, cell, &row, 0);
    Choose(2); // "None" on the right only
    EXPECT_EQ(1, row.sync_action[0]);
    EXPECT_EQ(4, row.sync_action[1]);
    // One update for two picks: the repeated "Delete" added none.
    EXPECT_EQ(1u, updates.size());
}

} // namespace
