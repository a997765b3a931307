// Panes round a centre: docked, floated, docked again, closed and shown through
// their records and Update; the perspective through the settings store.
#include "DockingFrame.h"

#include "Config/SettingsSandbox.h"
#include "aui/zdAuiPaneState.h"

#include <gtest/gtest.h>

namespace {

// Checks the docking manager by editing pane records, calling Update and comparing rectangles,
// parents and visibility afterwards. Perspectives are saved from one DockingFrame and loaded into
// a second one, which proves that the text alone carries the arrangement. Rearrange and Snapshot
// serve the round trip through the settings: the first puts the side panes into different
// situations, the second reduces a pane to the values that have to survive. The last test sends
// raw mouse events to check that a sash drag gives the mouse back.
TEST(DockingManager, PanesDockRoundTheCentre)
{
    DockingFrame f;
    const wxRect centre = f.CentreRect();
    EXPECT_LE(f.Pane("Left").rect.GetRight(), centre.GetLeft());
    EXPECT_GE(f.Pane("Right").rect.GetLeft(), centre.GetRight());
    EXPECT_LE(f.Pane("Top").rect.GetBottom(), centre.GetTop());
    EXPECT_GE(f.Pane("Bottom").rect.GetTop(), centre.GetBottom());
    for (const auto& [name, window] : f.windows)
        EXPECT_TRUE(window->IsShown()) << name;
}

TEST(DockingManager, APaneFloatsDocksAgainClosesAndShowsAgain)
{
    DockingFrame f;
    wxWindow* left = f.windows["Left"];
    // These calls only edit the record. The floating frame that the next checks look for is made
    // by Update.
    f.Pane("Left").Float().FloatingPosition(300, 200).FloatingSize(200, 150);
    f.manager.Update();
    FlushEvents();
    ASSERT_NE(nullptr, f.Pane("Left").frame);
    // The window itself has moved into the floating frame, so its top-level parent is no longer
    // f.frame.
    EXPECT_EQ(f.Pane("Left").frame, wxGetTopLevelParent(left));
    EXPECT_TRUE(left->IsShownOnScreen());
    // The centre takes the room the pane left.
    EXPECT_LT(f.CentreRect().GetLeft(), 20);

    f.Pane("Left").Dock();
    f.manager.Update();
    FlushEvents();
    EXPECT_EQ(nullptr, f.Pane("Left").frame);
    // Docking has to give the window back to the managed frame and leave no floating frame in the
    // record.
    EXPECT_EQ(f.frame, left->GetParent());
    EXPECT_LE(f.Pane("Left").rect.GetRight(), f.CentreRect().GetLeft());

    // Closing hides the pane but keeps its record, since it was not set to be destroyed on close.
    // That is why Show can bring it back below.
    f.manager.ClosePane(f.Pane("Left"));
    f.manager.Update();
    EXPECT_TRUE(f.Pane("Left").IsOk());
    EXPECT_FALSE(f.Pane("Left").IsShown());
    EXPECT_FALSE(left->IsShown());

    f.Pane("Left").Show();
    f.manager.Update();
    EXPECT_TRUE(left->IsShown());
    EXPECT_LE(f.Pane("Left").rect.GetRight(), f.CentreRect().GetLeft());
}

TEST(DockingManager, AnAutoHiddenPaneTakesNoRoomAndStaysOpen)
{
    DockingFrame f;
    const int before = f.CentreRect().GetLeft();
    zdAui::AutoHide(f.Pane("Left"));
    f.manager.Update();
    EXPECT_LT(f.CentreRect().GetLeft(), before);
    EXPECT_FALSE(f.windows["Left"]->IsShown());
    // The record still says open: the pane is parked, not closed.
    EXPECT_TRUE(f.Pane("Left").IsShown());
    EXPECT_TRUE(zdAui::IsAutoHide(f.Pane("Left")));
}

// Gives each side pane its own case: Right docked elsewhere, Top floating, Bottom hidden, Left
// auto-hidden with a size of its own. A perspective that loses one of these cases fails on the
// pane concerned. The -1 height leaves that side of the auto-hide size unset.
void Rearrange(DockingFrame& f)
{
    f.Pane("Right").Bottom().Layer(1).Row(0).Position(0);
    f.Pane("Top").Float().FloatingPosition(400, 300).FloatingSize(220, 160);
    f.Pane("Bottom").Hide();
    zdAui::AutoHide(f.Pane("Left"));
    f.manager.SetAutoHideSize("Left", wxSize(250, -1));
    f.manager.Update();
    FlushEvents();
}

// Holds the values compared before saving and after loading. Rectangles are left out, as they
// follow from the layout and are not part of a pane's saved entry.
struct PaneSnapshot
{
    unsigned int state;
    int direction, layer, row, pos;
    wxSize autoHide;
    bool operator==(const PaneSnapshot& o) const
    {
        return state == o.state && direction == o.direction && layer == o.layer && row == o.row &&
               pos == o.pos && autoHide == o.autoHide;
    }
};

// The auto-hide size is asked from the manager by name because the toolkit's pane record has no
// field for it.
PaneSnapshot Snapshot(DockingFrame& f, const char* name)
{
    const wxAuiPaneInfo& p = f.Pane(name);
    return {p.state,    p.dock_direction, p.dock_layer,
            p.dock_row, p.dock_pos,       f.manager.GetAutoHideSize(name)};
}

TEST(DockingManager, TheArrangementComesBackFromTheSettingsStore)
{
    SettingsSandbox sandbox;
    wxString saved;
    std::map<std::string, PaneSnapshot> expected;
    {
        // This scope ends the first frame before the second is made, so nothing but the stored
        // text links the two.
        DockingFrame f;
        Rearrange(f);
        saved = f.manager.SavePerspective();
        for (const char* name : {"Left", "Right", "Top", "Bottom"})
            expected.emplace(name, Snapshot(f, name));
        sandbox.Settings().m_framesPerspective = saved;
        ASSERT_TRUE(sandbox.Settings().Flush());
    }
    zdConfig::Cleanup();
    const wxString stored = zdConfig::Instance()->m_framesPerspective;
    // The text has to return character for character: a lost backslash or separator would shift
    // the borders between entries.
    EXPECT_EQ(saved, stored);

    DockingFrame g;
    ASSERT_TRUE(g.manager.LoadPerspective(stored));
    FlushEvents();
    for (const auto& [name, snapshot] : expected)
        EXPECT_EQ(snapshot, Snapshot(g, name.c_str())) << name;
    EXPECT_NE(nullptr, g.Pane("Top").frame);
    EXPECT_FALSE(g.windows["Bottom"]->IsShown());
    EXPECT_FALSE(g.windows["Left"]->IsShown());
    EXPECT_EQ(wxSize(250, -1), g.manager.GetAutoHideSize("Left"));
    // Saving what was just loaded gives the same text, so repeated runs do not let the arrangement
    // drift.
    EXPECT_EQ(saved, g.manager.SavePerspective());
}

TEST(DockingManager, PanesAreFoundByNameAfterALanguageChange)
{
    wxString saved;
    {
        DockingFrame f;
        f.Pane("Right").Bottom().Layer(1);
        f.manager.Update();
        saved = f.manager.SavePerspective();
    }
    // Same names as in the first frame, other captions. Matching panes by caption would find none
    // of the four, and the loop below would meet hidden windows.
    DockingFrame g({{"Left", "Links"}, {"Right", "Rechts"}, {"Top", "Oben"}, {"Bottom", "Unten"}});
    ASSERT_TRUE(g.manager.LoadPerspective(saved));
    for (const auto& [name, window] : g.windows)
        EXPECT_TRUE(window->IsShown()) << name;
    EXPECT_EQ(wxAUI_DOCK_BOTTOM, g.Pane("Right").dock_direction);
    // The captions stay in the language of this run.
    EXPECT_EQ("Rechts", g.Pane("Right").caption);
    EXPECT_EQ("Links", g.Pane("Left").caption);
}

TEST(DockingManager, NamesAndCaptionsWithBackslashesComeBack)
{
    wxString saved;
    // The name ends in a backslash, which stands right before the separator in the saved text.
    // Written unescaped, "name=C:\temp\;caption=" would read as an escaped semicolon and the
    // caption would run into the name. The caption tries both separators and a final backslash as
    // well.
    const wxString name = "C:\\temp\\";
    {
        DockingFrame f;
        f.Pane("Left").Name(name).Caption("a;b|c\\").Right();
        f.manager.Update();
        saved = f.manager.SavePerspective();
    }
    DockingFrame g;
    // Loading matches entries to panes by name, so the pane in the second frame has to carry the
    // odd name before the load.
    g.Pane("Left").Name(name);
    ASSERT_TRUE(g.manager.LoadPerspective(saved));
    EXPECT_TRUE(g.Pane(name.c_str()).IsShown());
    EXPECT_EQ(wxAUI_DOCK_RIGHT, g.manager.GetPane(name).dock_direction);
    // A load hides the panes its text does not list, so Right is visible only if its own entry was
    // still read properly.
    EXPECT_TRUE(g.windows["Right"]->IsShown());
}

TEST(DockingManager, AWrongHeaderChangesNothing)
{
    DockingFrame f;
    const wxString before = f.manager.SavePerspective();
    // The header is matched with its case and number: "Layout2" and "layout3" fail as the empty
    // text does. The last text has a usable pane entry behind a wrong header, and that entry must
    // not be applied.
    for (const char* text : {"", "Layout2|", "layout3|", "layout|name=Left;dir=2|"})
        EXPECT_FALSE(f.manager.LoadPerspective(text)) << text;
    EXPECT_EQ(before, f.manager.SavePerspective());
    // Blanks round the header are fine; a bare header hides every pane.
    EXPECT_TRUE(f.manager.LoadPerspective("  layout2 |"));
    EXPECT_FALSE(f.Pane("Left").IsShown());
    // The centre is hidden too, so no dock is left.
    EXPECT_EQ(0u, f.manager.DockCount());
}

TEST(DockingManager, ASashDragEndingOutsideTheWindowReleasesTheMouse)
{
    DockingFrame f;
    // The left button counts as held for all but the release; a motion without it would not look
    // like a drag.
    auto send = [&](wxEventType type, wxPoint at) {
        wxMouseEvent event(type);
        event.m_x = at.x;
        event.m_y = at.y;
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetEventObject(f.frame);
        f.frame->GetEventHandler()->ProcessEvent(event);
    };
    for (const bool captureLost : {false, true}) {
        // The drag before moved the sash.
        const wxRect sash = f.manager.DockSashRect();
        ASSERT_FALSE(sash.IsEmpty());
        send(wxEVT_LEFT_DOWN, sash.GetPosition() + wxPoint(sash.width / 2, sash.height / 2));
        ASSERT_TRUE(f.frame->HasCapture());
        // Negative coordinates lie outside the client area, where events arrive only thanks to the
        // capture.
        send(wxEVT_MOTION, wxPoint(-40, -40));
        // The second round puts a capture-lost event between the motion and the release. The late
        // release must then still leave no capture and no pending action.
        if (captureLost) {
            wxMouseCaptureLostEvent lost(f.frame->GetId());
            lost.SetEventObject(f.frame);
            f.frame->GetEventHandler()->ProcessEvent(lost);
        }
        send(wxEVT_LEFT_UP, wxPoint(-40, -40));
        EXPECT_FALSE(f.frame->HasCapture()) << captureLost;
        EXPECT_EQ(nullptr, wxWindow::GetCapture()) << captureLost;
        EXPECT_EQ(0, f.manager.Action()) << captureLost;
    }
}

} // namespace
