/*
 * Tests the folder dialog through its result code, its m_folderPath and its text field, in modal
 * and modeless use. RunModal shows a dialog and runs the given action inside it, while the tree
 * tests call the control's handlers directly with hand-made events. In these tests 10052 is the
 * button that accepts and 10051 the one that cancels.
 */
#include "dialogs/BrowseFolder.h"
#include "ModalDriver.h"
#include "dialogs/zdxBrowseFolderCtrl.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/dirctrl.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

TEST(BrowseFolder, CancelAndCloseReturnCancelWithAnEmptyPath)
{
    const std::function<void(BrowseFolder&)> ends[] = {[](BrowseFolder& d) { Click(d, 10051); },
                                                       [](BrowseFolder& d) { d.Close(); }};
    for (const auto& end : ends) {
        BrowseFolder dialog(nullptr, false, "/");
        // Picking a path first shows that cancelling clears it, rather than that it was never set.
        dialog.PickPath("/tmp");
        EXPECT_EQ(RunModal(dialog, [&]() { end(dialog); }), wxID_CANCEL);
        EXPECT_EQ(dialog.m_folderPath, "");
        EXPECT_EQ(dialog.GetDlgResult(), wxID_CANCEL);
    }
}

TEST(BrowseFolder, ModalOkReturnsTheFolderFieldUnchecked)
{
    BrowseFolder dialog(nullptr, false, "");
    EXPECT_EQ(RunModal(dialog, [&]() { Click(dialog, 10052); }), wxID_OK);
    EXPECT_EQ(dialog.m_folderPath, "");
    BrowseFolder picked(nullptr, false, "");
    // The path does not exist, yet the modal dialog accepts it; checking is left to the caller.
    picked.PickPath("/no/such/folder");
    EXPECT_EQ(RunModal(picked, [&]() { Click(picked, 10052); }), wxID_OK);
    EXPECT_EQ(picked.m_folderPath, "/no/such/folder");
    EXPECT_EQ(picked.GetDlgResult(), wxID_OK);
}

TEST(BrowseFolder, ARemoteStartFolderIsNotOpened)
{
    BrowseFolder dialog(nullptr, false, "ftp://host/dir");
    EXPECT_EQ(dialog.m_startFolder, "");
}

TEST(BrowseFolder, PickingInTheTreeFillsTheFolderField)
{
    TempDir dir;
    BrowseFolder dialog(nullptr, false, dir.Path());
    wxTreeCtrl* tree = dialog.m_folderCtrl->GetTreeCtrl();
    ASSERT_TRUE(tree->GetSelection().IsOk());
    // The start folder is already selected, so it is cleared to let SetPath make a fresh
    // selection.
    tree->Unselect();
    dialog.m_folderCtrl->SetPath(dir.Path());
    // The tree hands its pick over when the key that moved the selection is released.
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = WXK_DOWN;
    dialog.m_folderCtrl->OnKeyUpTree(up);
    EXPECT_EQ(dialog.m_folderPath, dir.Path());
    EXPECT_EQ(dialog.m_folderField->GetValue(), dir.Path());
}

TEST(BrowseFolder, AClickBesideEveryItemTakesTheSelectionAndWithoutOneTheEmptyPath)
{
    TempDir dir;
    BrowseFolder dialog(nullptr, false, dir.Path());
    dialog.Show();
    wxTreeCtrl* tree = dialog.m_folderCtrl->GetTreeCtrl();
    ASSERT_TRUE(tree->GetSelection().IsOk());
    // Far below the last item: the click hits nothing.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(wxPoint(5, 10000));
    dialog.m_folderCtrl->OnLMouseDown(click);
    EXPECT_EQ(dialog.m_folderPath, dir.Path());
    EXPECT_EQ(dialog.m_folderField->GetValue(), dir.Path());
    // The right button selects what it hits and takes it.
    const wxTreeItemId parent = tree->GetItemParent(tree->GetSelection());
    // The parent item must be in view, or GetBoundingRect has no rectangle to give.
    tree->ScrollTo(parent);
    wxTheApp->ProcessIdle(); // the tree places its items when idle
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(parent, rect, true));
    wxMouseEvent right(wxEVT_RIGHT_DOWN);
    // The point lies just inside the label, halfway down: a 20 pixel high item is hit 10 pixels
    // below its top.
    right.SetPosition(rect.GetPosition() + wxPoint(2, rect.height / 2));
    dialog.m_folderCtrl->OnRMouseDown(right);
    EXPECT_EQ(tree->GetSelection(), parent);
    EXPECT_EQ(dialog.m_folderPath, wxPathOnly(wxString(dir.Path())));
    // The same miss as before now finds no selection, so the path and the field both become empty.
    tree->Unselect();
    dialog.m_folderCtrl->OnLMouseDown(click);
    EXPECT_EQ(dialog.m_folderPath, "");
    EXPECT_EQ(dialog.m_folderField->GetValue(), "");
}

TEST(BrowseFolder, ModelessOkFillsTheParentsFieldOnlyWithAFolder)
{
    TempDir dir;
    const std::string file = dir.File("a.txt");
    wxFFile(file, "w").Write("x");
    for (const wxString& path : {wxString(dir.Path()), wxString(file)}) {
        auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
        auto* field = new wxTextCtrl(parent, wxID_ANY, "before");
        parent->Disable();
        ScriptedPrompts prompts;
        // Only the file should raise a message box, so only that pass scripts an answer.
        if (path == file)
            prompts.AnswerBox(wxOK);
        auto* dialog = new BrowseFolder(parent, true, "", field);
        dialog->PickPath(path);
        Click(*dialog, 10052);
        // The field starts as "before", so a refused file is seen to empty it and not merely leave
        // it alone.
        EXPECT_EQ(field->GetValue(), path == file ? wxString() : path);
        EXPECT_EQ(prompts.boxes.size(), path == file ? 1u : 0u);
        EXPECT_TRUE(parent->IsEnabled());
        parent->Destroy();
        // Destroy defers deleting the frame until idle time, so this finishes it before the next
        // pass.
        wxTheApp->ProcessIdle();
    }
}

} // namespace
