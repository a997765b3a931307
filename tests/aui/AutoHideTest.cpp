// Auto-hide as a person meets it: the pin button parks a pane on its side's bar,
// a click or a resting pointer slides it out, the bar's timer or the loss of the
// focus slides it back, and the panel's buttons dock or close it.
#include "DockingFrame.h"

#include "aui/zdAuiPaneState.h"

#include <wx/dialog.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

namespace {

// Left slides out 250 pixels wide and Bottom 140 high. The -1 leaves the other dimension open; the
// panel takes it from the layout, as the size checks below show.
struct AutoHideFrame : DockingFrame
{
    AutoHideFrame()
    {
        manager.SetAutoHideSize("Left", wxSize(250, -1));
        manager.SetAutoHideSize("Bottom", wxSize(-1, 140));
    }

    // What a click on a pane's caption button does.
    void ClickCaptionButton(const char* pane, int button)
    {
        const wxRect rect = manager.ButtonRect(pane, button);
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // runs on and its own checks fail too.
        ASSERT_FALSE(rect.IsEmpty()) << pane << " " << button;
        SendMouse(frame, wxEVT_LEFT_DOWN, Centre(rect));
        SendMouse(frame, wxEVT_LEFT_UP, Centre(rect));
        FlushEvents();
    }

    void Pin(const char* pane) { ClickCaptionButton(pane, wxAUI_BUTTON_PIN); }

    wxAutoHideBar* Bar(int side) { return manager.GetAutoHideBar(side); }

    // The tab rectangles are filled in when the bar paints, so a click right after pinning has to
    // wait for that. Pressing the button is enough to slide a pane out; no release is sent.
    void ClickTab(int side, size_t tab)
    {
        ASSERT_NE(nullptr, Bar(side));
        wxAutoHideBar* bar = Bar(side);
        ASSERT_TRUE(PaintUntil(bar, [bar, tab] { return tab < bar->GetTabRects().size(); }));
        SendMouse(Bar(side), wxEVT_LEFT_DOWN, Centre(Bar(side)->GetTabRects()[tab]));
        FlushEvents();
    }

    // The left pane pinned and slid out by a click on its tab.
    wxAutoHidePanel* SlideOutLeft()
    {
        Pin("Left");
        ClickTab(wxAUI_DOCK_LEFT, 0);
        return manager.GetAutoHidePanel("Left");
    }

    // Hands the bar a timer event directly, so a test decides when the pointer is looked at and
    // need not wait for the real timer. The side must already have a bar.
    void Tick(int side)
    {
        wxTimerEvent tick(Bar(side)->GetTimer());
        Bar(side)->GetEventHandler()->ProcessEvent(tick);
        FlushEvents();
    }

    // Moves the real pointer, then handles events until the toolkit reports the new position.
    // After two seconds it gives up silently, and the checks that follow show the failure.
    void MovePointer(const wxPoint& screen)
    {
        wxUIActionSimulator().MouseMove(screen);
        wxStopWatch watch;
        while (wxGetMousePosition() != screen && watch.Time() < 2000)
            FlushEvents();
    }

    // The manager's flag is not enough: the window must also have been moved into the panel, and
    // both must be visible.
    bool IsOut(const char* pane)
    {
        wxAutoHidePanel* panel = manager.GetAutoHidePanel(pane);
        return manager.IsAutoHideShown(pane) && panel && panel->IsShown() &&
               windows[pane]->GetParent() == panel && windows[pane]->IsShown();
    }
    // Not the opposite of IsOut: a docked pane is neither, since its window is shown outside a
    // panel. The panel may not exist yet if the pane has never slid out.
    bool IsTucked(const char* pane)
    {
        wxAutoHidePanel* panel = manager.GetAutoHidePanel(pane);
        return !manager.IsAutoHideShown(pane) && (!panel || !panel->IsShown()) &&
               !windows[pane]->IsShown();
    }
};

TEST(AutoHide, ThePinButtonParksAPaneOnItsSideBar)
{
    AutoHideFrame f;
    const int before = f.CentreRect().GetLeft();
    f.Pin("Left");
    EXPECT_TRUE(zdAui::IsAutoHide(f.Pane("Left")));
    EXPECT_FALSE(f.windows["Left"]->IsShown());
    // The bar is narrower than the docked pane, so the centre grows to the left.
    EXPECT_LT(f.CentreRect().GetLeft(), before);
    wxAutoHideBar* bar = f.Bar(wxAUI_DOCK_LEFT);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(1u, bar->GetPaneNames().size());
    EXPECT_EQ("Left", bar->GetPaneNames()[0]);
    const wxAuiPaneInfo& barPane = f.manager.GetPane("AUI Left Auto Hide Panel");
    ASSERT_TRUE(barPane.IsOk());
    EXPECT_EQ(bar, barPane.window);
    // In the toolkit's layout a higher layer lies further from the centre, which keeps the bar
    // outside the panes on lower layers.
    EXPECT_EQ(9, barPane.dock_layer);
    EXPECT_TRUE(zdAui::IsNoDrop(barPane));
    // The bar sits at the window's left edge, the first tab 5 pixels down it.
    EXPECT_EQ(0, bar->GetPosition().x);
    ASSERT_TRUE(PaintUntil(bar, [bar] { return !bar->GetTabRects().empty(); }));
    EXPECT_EQ(5, bar->GetTabRects()[0].y);
    // A side with no parked pane has no bar at all.
    EXPECT_EQ(nullptr, f.Bar(wxAUI_DOCK_RIGHT));
}

TEST(AutoHide, PanesOfOneSideShareItsBarInPaneOrder)
{
    AutoHideFrame f;
    f.Pane("Top").Left();
    f.manager.Update();
    // Top is parked first, yet Left comes first on the bar below, so the order of parking does not
    // decide the order of the tabs.
    zdAui::AutoHide(f.Pane("Top"));
    zdAui::AutoHide(f.Pane("Left"));
    f.manager.Update();
    FlushEvents();
    wxAutoHideBar* bar = f.Bar(wxAUI_DOCK_LEFT);
    ASSERT_NE(nullptr, bar);
    ASSERT_EQ(2u, bar->GetPaneNames().size());
    EXPECT_EQ("Left", bar->GetPaneNames()[0]);
    EXPECT_EQ("Top", bar->GetPaneNames()[1]);
    ASSERT_TRUE(PaintUntil(bar, [bar] { return bar->GetTabRects().size() == 2; }));
    EXPECT_LT(bar->GetTabRects()[0].GetBottom(), bar->GetTabRects()[1].GetTop());
    // The bar is as thick as the tallest caption and 7 pixels.
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    EXPECT_EQ(dc.GetTextExtent("Left").y + 7, bar->GetSize().x);
}

TEST(AutoHide, AClickOnTheTabSlidesThePaneOutAgainstTheBar)
{
    AutoHideFrame f;
    f.Pin("Left");
    f.ClickTab(wxAUI_DOCK_LEFT, 0);
    ASSERT_TRUE(f.IsOut("Left"));
    wxAutoHidePanel* panel = f.manager.GetAutoHidePanel("Left");
    wxAutoHideBar* bar = f.Bar(wxAUI_DOCK_LEFT);
    const wxPoint barOnScreen = bar->GetScreenPosition();
    // The panel begins where the bar ends: a bar at x 100 and 23 wide puts the panel at 123.
    EXPECT_EQ(barOnScreen.x + bar->GetSize().x, panel->GetScreenPosition().x);
    EXPECT_EQ(barOnScreen.y, panel->GetScreenPosition().y);
    EXPECT_EQ(250, panel->GetSize().x);
    EXPECT_EQ(bar->GetSize().y, panel->GetSize().y);
    // A second click leaves it out.
    f.ClickTab(wxAUI_DOCK_LEFT, 0);
    EXPECT_TRUE(f.IsOut("Left"));
}

TEST(AutoHide, TheTimerSlidesThePaneBackOnceThePointerHasLeftIt)
{
    AutoHideFrame f;
    wxAutoHidePanel* panel = f.SlideOutLeft();
    ASSERT_NE(nullptr, panel);
    // With the pointer inside the panel a tick changes nothing; the same tick with the pointer
    // over the far corner of the centre tucks the pane away.
    f.MovePointer(panel->GetScreenRect().GetPosition() + wxPoint(40, 60));
    f.Tick(wxAUI_DOCK_LEFT);
    EXPECT_TRUE(f.IsOut("Left"));
    f.MovePointer(f.centre->GetScreenRect().GetBottomRight() - wxPoint(10, 10));
    f.Tick(wxAUI_DOCK_LEFT);
    EXPECT_TRUE(f.IsTucked("Left"));
}

TEST(AutoHide, APointerRestingOnTheTabSlidesThePaneOut)
{
    AutoHideFrame f;
    // The pointer is taken away before pinning, so that it is not already resting where the bar
    // appears.
    f.MovePointer(f.centre->GetScreenRect().GetBottomRight() - wxPoint(10, 10));
    f.Pin("Left");
    wxAutoHideBar* bar = f.Bar(wxAUI_DOCK_LEFT);
    ASSERT_TRUE(PaintUntil(bar, [bar] { return !bar->GetTabRects().empty(); }));
    const wxRect tab = bar->GetTabRects()[0];
    // Measured from the moment the bar first sees the pointer on the tab, however long
    // the test's own steps take.
    wxStopWatch sinceArrival;
    bool arrived = false;
    bool tuckedOnArrival = false;
    long outAfterMs = -1;
    // A handler bound at run time is called before those bound earlier and before the class's own,
    // so the pane's state is noted before the bar reacts. Skip then lets the bar see the motion.
    bar->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) {
        event.Skip();
        if (arrived || !tab.Contains(event.GetPosition()))
            return;
        arrived = true;
        tuckedOnArrival = f.IsTucked("Left");
        sinceArrival.Start();
    });
    f.windows["Left"]->Bind(wxEVT_SHOW, [&](wxShowEvent& event) {
        event.Skip();
        // Only the first showing after the arrival is timed. If it never comes, the value stays -1
        // and fails the check for 500.
        if (arrived && event.IsShown() && outAfterMs < 0)
            outAfterMs = sinceArrival.Time();
    });
    // The bar also takes two motions in different whole seconds as a rest: the pointer
    // arrives early in a second, so only resting can slide the pane out.
    while (wxDateTime::UNow().GetMillisecond() > 50)
        wxMilliSleep(1);
    f.MovePointer(bar->ClientToScreen(Centre(tab)));
    // Sent as well as the real move, so the bar gets a motion on the tab even if the system
    // delivered none. A second arrival does not restart the stopwatch.
    SendMouse(bar, wxEVT_MOTION, Centre(tab));
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(tuckedOnArrival);
    wxStopWatch watch;
    while (!f.IsOut("Left") && watch.Time() < 5000)
        FlushEvents();
    EXPECT_TRUE(f.IsOut("Left"));
    EXPECT_GE(outAfterMs, 500);
}

TEST(AutoHide, LosingTheFocusSlidesThePaneBack)
{
    AutoHideFrame f;
    wxAutoHidePanel* panel = f.SlideOutLeft();
    ASSERT_NE(nullptr, panel);
    // The pointer is away from the panel and the test sends no tick, so the deactivation event is
    // what has to tuck the pane.
    f.MovePointer(f.centre->GetScreenRect().GetBottomRight() - wxPoint(10, 10));
    wxActivateEvent lost(wxEVT_ACTIVATE, false, panel->GetId());
    lost.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(lost);
    FlushEvents();
    EXPECT_TRUE(f.IsTucked("Left"));
}

TEST(AutoHide, ThePanelsPinDocksThePaneAndItsCloseClosesIt)
{
    // Each button gets a fresh frame. Both end auto-hiding and give the window back to the frame;
    // they differ in that the pin leaves the pane shown and the close button leaves it hidden.
    for (const bool close : {false, true}) {
        AutoHideFrame f;
        wxAutoHidePanel* panel = f.SlideOutLeft();
        ASSERT_NE(nullptr, panel);
        // The button rectangles are empty until the panel has painted.
        ASSERT_TRUE(PaintUntil(panel, [panel] { return !panel->GetPinRect().IsEmpty(); }));
        const wxRect button = close ? panel->GetCloseRect() : panel->GetPinRect();
        ASSERT_FALSE(button.IsEmpty());
        SendMouse(panel, wxEVT_LEFT_DOWN, Centre(button));
        FlushEvents();
        EXPECT_FALSE(zdAui::IsAutoHide(f.Pane("Left"))) << close;
        EXPECT_EQ(f.frame, f.windows["Left"]->GetParent()) << close;
        EXPECT_EQ(nullptr, f.manager.GetAutoHidePanel("Left")) << close;
        // The side's only auto-hidden pane is gone, and the bar with it.
        EXPECT_EQ(nullptr, f.Bar(wxAUI_DOCK_LEFT)) << close;
        EXPECT_FALSE(f.manager.GetPane("AUI Left Auto Hide Panel").IsOk()) << close;
        EXPECT_EQ(!close, f.Pane("Left").IsShown()) << close;
        EXPECT_EQ(!close, f.windows["Left"]->IsShown()) << close;
        if (!close) {
            EXPECT_LE(f.Pane("Left").rect.GetRight(), f.CentreRect().GetLeft());
        }
    }
}

TEST(AutoHide, AClickInThePanelCaptionOutsideItsButtonsDoesNothing)
{
    AutoHideFrame f;
    wxAutoHidePanel* panel = f.SlideOutLeft();
    ASSERT_NE(nullptr, panel);
    ASSERT_TRUE(PaintUntil(panel, [panel] { return !panel->GetPinRect().IsEmpty(); }));
    // The point is in the caption's top left corner, away from both buttons.
    SendMouse(panel, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    FlushEvents();
    EXPECT_TRUE(f.IsOut("Left"));
}

TEST(AutoHide, TheProgramSlidesAPaneOutByName)
{
    AutoHideFrame f;
    zdAui::AutoHide(f.Pane("Bottom"));
    f.manager.Update();
    FlushEvents();
    // An unknown name and a pane that is docked are both ignored: Bottom stays tucked and Right
    // stays where it is.
    f.manager.ShowAutoHidePane("Nothing");
    f.manager.ShowAutoHidePane("Right");
    EXPECT_TRUE(f.IsTucked("Bottom"));
    EXPECT_TRUE(f.windows["Right"]->IsShown());
    EXPECT_FALSE(f.manager.IsAutoHideShown("Right"));

    f.manager.ShowAutoHidePane("Bottom");
    ASSERT_TRUE(f.IsOut("Bottom"));
    // Against the bottom bar, as wide as the window less the left bar (none here).
    wxAutoHidePanel* panel = f.manager.GetAutoHidePanel("Bottom");
    wxAutoHideBar* bar = f.Bar(wxAUI_DOCK_BOTTOM);
    // GetBottom is the last row inside the rectangle: a panel at y 400 and 140 high ends at 539,
    // and the bar starts at 540.
    EXPECT_EQ(bar->GetScreenPosition().y, panel->GetScreenRect().GetBottom() + 1);
    EXPECT_EQ(f.frame->GetClientSize().x, panel->GetSize().x);
    EXPECT_EQ(140, panel->GetSize().y);
    // The pointer stays elsewhere: the pane stays out to be read. Once the pointer has
    // been over it, a tick with the pointer elsewhere tucks it back.
    const wxPoint elsewhere = f.centre->GetScreenRect().GetTopLeft() + wxPoint(200, 10);
    f.MovePointer(elsewhere);
    f.Tick(wxAUI_DOCK_BOTTOM);
    f.Tick(wxAUI_DOCK_BOTTOM);
    EXPECT_TRUE(f.IsOut("Bottom"));
    f.MovePointer(Centre(panel->GetScreenRect()));
    f.Tick(wxAUI_DOCK_BOTTOM);
    EXPECT_TRUE(f.IsOut("Bottom"));
    f.MovePointer(elsewhere);
    f.Tick(wxAUI_DOCK_BOTTOM);
    EXPECT_TRUE(f.IsTucked("Bottom"));
}

TEST(AutoHide, AHiddenAutoHiddenPaneKeepsItsTab)
{
    AutoHideFrame f;
    // Hiding a pane does not end its auto-hiding, so it keeps a tab, and the click shows it again.
    zdAui::AutoHide(f.Pane("Left")).Hide();
    f.manager.Update();
    ASSERT_NE(nullptr, f.Bar(wxAUI_DOCK_LEFT));
    f.ClickTab(wxAUI_DOCK_LEFT, 0);
    EXPECT_TRUE(f.IsOut("Left"));
}

TEST(AutoHide, ASlidOutPaneStaysOutOfTheDocksThroughASashDrag)
{
    AutoHideFrame f;
    f.SlideOutLeft();
    // Dragging the sash lays the docks out anew while the pane is out, which must not put it back
    // among them.
    const wxRect sash = f.manager.DockSashRect();
    SendMouse(f.frame, wxEVT_LEFT_DOWN, Centre(sash));
    SendMouse(f.frame, wxEVT_MOTION, Centre(sash) + wxPoint(0, 30));
    SendMouse(f.frame, wxEVT_LEFT_UP, Centre(sash) + wxPoint(0, 30));
    FlushEvents();
    EXPECT_TRUE(f.IsOut("Left"));
    // With the centre starting this far left, only the bar takes room on that side.
    EXPECT_LT(f.CentreRect().GetLeft(), 60);
}

TEST(AutoHide, ALayoutByTheToolkitAloneParksAutoHiddenPanesAgain)
{
    AutoHideFrame f;
    f.Pin("Left");
    const int centreLeft = f.CentreRect().GetLeft();
    // A layout that bypasses the manager's own update must leave the pane parked and the centre
    // where it was.
    f.manager.ToolkitUpdate();
    FlushEvents();
    EXPECT_TRUE(f.IsTucked("Left"));
    EXPECT_EQ(centreLeft, f.CentreRect().GetLeft());
}

TEST(AutoHide, NoPaneSlidesOutWhileAModalDialogIsShown)
{
    AutoHideFrame f;
    zdAui::AutoHide(f.Pane("Bottom"));
    f.manager.Update();
    FlushEvents();
    wxDialog dialog(f.frame, wxID_ANY, "modal");
    bool stayedIn = false;
    // Queued before ShowModal, so it runs inside the dialog's own event loop. The result is kept
    // and checked afterwards, and EndModal is what lets ShowModal return.
    dialog.CallAfter([&] {
        f.manager.ShowAutoHidePane("Bottom");
        stayedIn = f.IsTucked("Bottom");
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();
    EXPECT_TRUE(stayedIn);
    // The same call works once the dialog has closed, so the dialog was what held the pane in.
    f.manager.ShowAutoHidePane("Bottom");
    EXPECT_TRUE(f.IsOut("Bottom"));
}

TEST(AutoHide, LoadingAnArrangementTucksSlidOutPanesBack)
{
    AutoHideFrame f;
    wxAutoHidePanel* panel = f.SlideOutLeft();
    ASSERT_NE(nullptr, panel);
    // Saved while the pane is out: loading even this layout brings it back tucked. The panel is
    // gone after the load, so the pointer to it must not be used again.
    const wxString perspective = f.manager.SavePerspective();
    ASSERT_TRUE(f.manager.LoadPerspective(perspective));
    FlushEvents();
    // No panel is left on the screen holding the window.
    EXPECT_EQ(nullptr, f.manager.GetAutoHidePanel("Left"));
    EXPECT_EQ(f.frame, f.windows["Left"]->GetParent());
    EXPECT_TRUE(f.IsTucked("Left"));
    f.ClickTab(wxAUI_DOCK_LEFT, 0);
    EXPECT_TRUE(f.IsOut("Left"));
}

TEST(AutoHide, NoPaneIsDroppedOntoABar)
{
    AutoHideFrame f;
    f.Pin("Left");
    wxAutoHideBar* bar = f.Bar(wxAUI_DOCK_LEFT);
    // The check takes no position and goes by the real pointer, so that is moved first. Three
    // pixels in keeps it on the thin bar.
    f.MovePointer(bar->GetScreenRect().GetPosition() + wxPoint(3, 100));
    EXPECT_TRUE(f.manager.RefusesDropHere());
    f.MovePointer(f.centre->GetScreenRect().GetPosition() + wxPoint(100, 100));
    EXPECT_FALSE(f.manager.RefusesDropHere());
}

// A saved layout whose slid-out sizes were damaged (none, or below zero) keeps the
// sizes the program gave its panes: a click on the tab still shows the pane.
TEST(AutoHide, ADamagedSlidOutSizeInASavedLayoutKeepsThePanesOwn)
{
    wxString saved;
    {
        AutoHideFrame f;
        zdAui::AutoHide(f.Pane("Left"));
        zdAui::AutoHide(f.Pane("Bottom"));
        f.manager.Update();
        saved = f.manager.SavePerspective();
    }
    // Replace returns the number of changes. Exactly one proves that the size was in the layout
    // and is now damaged; with none, the test would pass without testing anything.
    ASSERT_TRUE(saved.Replace("autow=250", "autow=-40") == 1) << saved;
    ASSERT_TRUE(saved.Replace("autoh=140", "autoh=0") == 1) << saved;
    // The second frame sets 250 and 140 in its constructor, so these are the sizes left when -40
    // and 0 are refused.
    AutoHideFrame g;
    ASSERT_TRUE(g.manager.LoadPerspective(saved));
    FlushEvents();
    g.ClickTab(wxAUI_DOCK_LEFT, 0);
    ASSERT_TRUE(g.IsOut("Left"));
    EXPECT_EQ(250, g.manager.GetAutoHidePanel("Left")->GetSize().x);
    g.manager.ShowAutoHidePane("Bottom");
    ASSERT_TRUE(g.IsOut("Bottom"));
    EXPECT_EQ(140, g.manager.GetAutoHidePanel("Bottom")->GetSize().y);
}

} // namespace
