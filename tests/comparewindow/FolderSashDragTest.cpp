// Dragging the right edge of a folder column with the mouse: the column takes the
// width up to where the button is let go, the middle column the rest, the third
// column of a 3-way session keeps its width, and the address bars follow.
#include "CompareWindowFixture.h"
#include "comparewindow/zdxComboBox.h"
#include "folderpane/zdxDirAddressBar.h"

namespace {

class FolderSashDragTest : public CompareWindowFixture
{
protected:
    static void SendMouse(wxWindow* target, wxEventType type, int x)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, 5));
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(event);
    }
    // Drags the edge by dx pixels.
    static void Drag(wxWindow* sash, int dx)
    {
        SendMouse(sash, wxEVT_LEFT_DOWN, 2);
        SendMouse(sash, wxEVT_MOTION, 2 + dx / 2);
        SendMouse(sash, wxEVT_LEFT_UP, 2 + dx);
        wxYield();
    }
    int Width(int pane) const { return window->FolderPane(pane)->GetSize().x; }
};

TEST_F(FolderSashDragTest, TwoColumnsShareTheWidthAsTheLeftEdgeIsDragged)
{
    zdMDIChildFrame& w = Open(1);
    ASSERT_NE(w.FolderSash(1), nullptr);
    EXPECT_TRUE(w.FolderSash(1)->IsShown());
    EXPECT_FALSE(w.FolderSash(2)->IsShown());
    const int total = Width(1) + Width(2);
    // Up to the mouse, from the column's left edge.
    const int released =
        w.FolderSash(1)->GetPosition().x + 2 - 80 - w.FolderPane(1)->GetPosition().x;
    Drag(w.FolderSash(1), -80);
    EXPECT_EQ(Width(1), released);
    EXPECT_EQ(Width(1) + Width(2), total);
    // The address bars stand over their columns.
    EXPECT_EQ(w.FolderBar(2)->GetPosition().x, w.FolderPane(2)->GetPosition().x);

    // Far past the window's edge: at most 90 % of it, the other column the rest.
    Drag(w.FolderSash(1), 5000);
    EXPECT_EQ(Width(1), total * 9 / 10);
    EXPECT_EQ(Width(1) + Width(2), total);
    // A drag reported out of range changes nothing.
    w.OnSashDrag(16022, true, 10);
    EXPECT_EQ(Width(1), total * 9 / 10);
}

TEST_F(FolderSashDragTest, InThreeWayTheThirdColumnKeepsItsWidth)
{
    zdMDIChildFrame& w = Open(2);
    ASSERT_TRUE(w.FolderSash(2)->IsShown());
    const int third = Width(3);
    const int total = Width(1) + Width(2) + Width(3);
    Drag(w.FolderSash(1), -60);
    EXPECT_EQ(Width(3), third);
    EXPECT_EQ(Width(1) + Width(2) + Width(3), total);
    Drag(w.FolderSash(1), 100);
    EXPECT_EQ(Width(3), third);
    EXPECT_EQ(Width(1) + Width(2) + Width(3), total);
    // The middle edge moves the middle and the third column; the first stays.
    const int first = Width(1);
    Drag(w.FolderSash(2), -50);
    EXPECT_EQ(Width(1), first);
    EXPECT_EQ(Width(1) + Width(2) + Width(3), total);
    EXPECT_GT(Width(3), third);
    EXPECT_EQ(w.FolderBar(3)->GetPosition().x, w.FolderPane(3)->GetPosition().x);
}

} // namespace
