// What the program relies on of the toolkit's docking library, through the layer's
// manager: pane records and their builders, the registry, the layout into docks,
// rows and layers, sash dragging, drop docking and the hint.
#include "DockingFrame.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolkitDocking, PaneRecordDefaultsAndBuilders)
{
    wxAuiPaneInfo pane;
    EXPECT_EQ(0x2007fcu, pane.state);
    EXPECT_EQ(wxAUI_DOCK_LEFT, pane.dock_direction);
    EXPECT_EQ(wxDefaultSize, pane.best_size);
    EXPECT_EQ(wxDefaultPosition, pane.floating_pos);
    EXPECT_EQ(0, pane.dock_proportion);
    EXPECT_FALSE(pane.IsOk());

    wxAuiPaneInfo centre;
    centre.Float().Caption("x").CenterPane();
    EXPECT_EQ(unsigned(wxAuiPaneInfo::optionPaneBorder | wxAuiPaneInfo::optionResizable),
              centre.state);
    EXPECT_EQ(wxAUI_DOCK_CENTER, centre.dock_direction);

    wxAuiPaneInfo toolbar;
    EXPECT_EQ(10, toolbar.ToolbarPane().dock_layer);
    EXPECT_TRUE(toolbar.IsToolbar());
    EXPECT_FALSE(toolbar.HasCaption());
    wxAuiPaneInfo layered;
    EXPECT_EQ(3, layered.Layer(3).ToolbarPane().dock_layer);
}

TEST(ToolkitDocking, AddingPanes)
{
    DockingFrame f;
    // A window that already has a pane is refused; a taken name is made unique.
    EXPECT_FALSE(f.manager.AddPane(f.windows["Left"],
                                   wxAuiPaneInfo().Name("Again").Window(f.windows["Left"])));
    auto* extra = new wxTextCtrl(f.frame, wxID_ANY, "extra", wxDefaultPosition, wxSize(100, 100));
    ASSERT_TRUE(f.manager.AddPane(extra, wxAuiPaneInfo().Name("Left").MinSize(200, 50)));
    EXPECT_EQ(f.windows["Left"], f.Pane("Left").window);
    const wxAuiPaneInfo& added = f.manager.GetPane(extra);
    EXPECT_NE("Left", added.name);
    EXPECT_FALSE(added.name.empty());
    EXPECT_EQ(100000, added.dock_proportion);
    EXPECT_GE(added.best_size.x, 200);
    EXPECT_GE(added.best_size.y, 50);
    EXPECT_FALSE(f.manager.GetPane("Nothing").IsOk());
    EXPECT_FALSE(f.manager.GetPane(nullptr).IsOk());
}

TEST(ToolkitDocking, InsertingAPaneMakesRoomInItsRow)
{
    DockingFrame f;
    f.Pane("Right").Left().Position(1);
    f.Pane("Top").Left().Position(2);
    f.manager.Update();
    auto* extra = new wxTextCtrl(f.frame, wxID_ANY, "extra");
    ASSERT_TRUE(f.manager.InsertPane(extra, wxAuiPaneInfo().Name("Extra").Left().Position(1),
                                     wxAUI_INSERT_PANE));
    EXPECT_EQ(0, f.Pane("Left").dock_pos);
    EXPECT_EQ(2, f.Pane("Right").dock_pos);
    EXPECT_EQ(3, f.Pane("Top").dock_pos);
    EXPECT_EQ(1, f.Pane("Extra").dock_pos);
}

TEST(ToolkitDocking, ClosingMaximisingAndRestoring)
{
    DockingFrame f;
    f.Pane("Bottom").Hide();
    f.manager.MaximizePane(f.Pane("Left"));
    f.manager.Update();
    EXPECT_TRUE(f.Pane("Left").IsMaximized());
    EXPECT_FALSE(f.windows["Right"]->IsShown());
    f.manager.RestorePane(f.Pane("Left"));
    f.manager.Update();
    EXPECT_TRUE(f.windows["Right"]->IsShown());
    // A pane hidden before the maximise stays hidden.
    EXPECT_FALSE(f.Pane("Bottom").IsShown());

    f.Pane("Top").DestroyOnClose();
    f.manager.ClosePane(f.Pane("Top"));
    f.manager.Update();
    EXPECT_FALSE(f.Pane("Top").IsOk());
}

TEST(ToolkitDocking, AWindowFindsItsManager)
{
    DockingFrame f;
    EXPECT_EQ(&f.manager, wxAuiManager::GetManager(f.windows["Left"]));
    wxFrame* other = new wxFrame(nullptr, wxID_ANY, "other");
    auto* child = new wxTextCtrl(other, wxID_ANY);
    EXPECT_EQ(nullptr, wxAuiManager::GetManager(child));
    other->Destroy();
}

TEST(ToolkitDocking, RowsAndLayersStackOutwards)
{
    DockingFrame f;
    f.Pane("Right").Left().Row(1);
    f.Pane("Top").Left().Layer(1);
    f.manager.Update();
    // Row 0 at the window's edge, row 1 inside it; layer 1 outside layer 0.
    EXPECT_LT(f.Pane("Top").rect.GetRight(), f.Pane("Left").rect.x);
    EXPECT_LT(f.Pane("Left").rect.GetRight(), f.Pane("Right").rect.x);
    EXPECT_LT(f.Pane("Right").rect.GetRight(), f.CentreRect().x);
}

TEST(ToolkitDocking, DraggingASashResizesItsDock)
{
    DockingFrame f;
    const int before = f.Pane("Left").rect.width;
    // Just right of the left pane lies its dock's sash.
    const wxPoint start(f.Pane("Left").rect.GetRight() + 3, f.Pane("Left").rect.y + 40);
    SendMouse(f.frame, wxEVT_LEFT_DOWN, start);
    SendMouse(f.frame, wxEVT_MOTION, start + wxPoint(40, 0));
    SendMouse(f.frame, wxEVT_LEFT_UP, start + wxPoint(40, 0));
    FlushEvents();
    EXPECT_NEAR(before + 40, f.Pane("Left").rect.width, 3);
    EXPECT_FALSE(f.frame->HasCapture());
}

TEST(ToolkitDocking, APaneDroppedOnASideDocksThere)
{
    DockingFrame f;
    auto* extra = new wxTextCtrl(f.frame, wxID_ANY, "extra", wxDefaultPosition, wxSize(80, 80));
    // A drop at the right edge of the window docks the pane on the right.
    const wxPoint dropAt = f.frame->ClientToScreen(wxPoint(f.frame->GetClientSize().x - 3, 300));
    ASSERT_TRUE(f.manager.AddPane(extra, wxAuiPaneInfo().Name("Dropped").Float(),
                                  f.frame->ScreenToClient(dropAt)));
    f.manager.Update();
    EXPECT_EQ(wxAUI_DOCK_RIGHT, f.Pane("Dropped").dock_direction);
    EXPECT_FALSE(f.Pane("Dropped").IsFloating());
}

TEST(ToolkitDocking, TheHintWindowShowsAndHides)
{
    DockingFrame f;
    f.manager.ShowHint(wxRect(f.frame->ClientToScreen(wxPoint(10, 10)), wxSize(100, 80)));
    FlushEvents();
    ASSERT_NE(nullptr, f.manager.HintWindow());
    EXPECT_TRUE(f.manager.HintWindow()->IsShown());
    f.manager.HideHint();
    FlushEvents();
    EXPECT_FALSE(f.manager.HintWindow()->IsShown());
}

} // namespace
