// Caption buttons: the custom button answers through the handler registered for
// its id; the toolkit's own buttons keep working beside it.
#include "DockingFrame.h"

#include "aui/zdAuiPaneState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Clicks pane caption buttons with simulated mouse events and checks the events sent and the state
// the panes end in. A test looks up a button's rectangle with ButtonRect, Click presses and
// releases in its middle, and the recorder, once registered for the custom id, notes the pane and
// button of the events it gets. Rectangles belong to the latest layout, so a test fetches them
// again after a step that moves a caption.
struct ButtonRecorder : wxEvtHandler
{
    ButtonRecorder()
    {
        Bind(wxEVT_AUI_PANE_BUTTON, [this](wxAuiManagerEvent& event) {
            panes.push_back(event.GetPane() ? event.GetPane()->name : wxString("?"));
            buttons.push_back(event.GetButton());
        });
    }
    std::vector<wxString> panes;
    std::vector<int> buttons;
};

// The toolkit acts on a caption button at the release, and only if the press hit the same button,
// so both go to the same point.
void Click(DockingFrame& f, const wxRect& rect)
{
    SendMouse(f.frame, wxEVT_LEFT_DOWN, Centre(rect));
    SendMouse(f.frame, wxEVT_LEFT_UP, Centre(rect));
    FlushEvents();
}

TEST(CaptionButtons, TheCustomButtonReachesItsRegisteredHandler)
{
    DockingFrame f;
    ButtonRecorder recorder;
    f.Pane("Right").state |= wxAuiPaneInfo::buttonCustom1;
    // Setting the state bit changes only the pane's record. ButtonRect finds the button once
    // Update has rebuilt the layout's parts.
    f.manager.Update();
    FlushEvents();
    const wxRect custom = f.manager.ButtonRect("Right", zdAui::buttonCustomId);
    // ButtonRect answers an empty rectangle when no part matches, and a click on that would land
    // at the window's corner.
    ASSERT_FALSE(custom.IsEmpty());
    // Left of the toolkit's buttons, inside the caption.
    EXPECT_LT(custom.GetRight(), f.manager.ButtonRect("Right", wxAUI_BUTTON_MAXIMIZE_RESTORE).x);
    EXPECT_GE(custom.x, f.Pane("Right").rect.x);

    // Without a handler a click does nothing.
    Click(f, custom);
    EXPECT_TRUE(f.Pane("Right").IsShown());

    f.manager.SetPaneButtonHandler(zdAui::buttonCustomId, &recorder);
    Click(f, custom);
    ASSERT_EQ(1u, recorder.buttons.size());
    EXPECT_EQ(zdAui::buttonCustomId, recorder.buttons[0]);
    EXPECT_EQ("Right", recorder.panes[0]);
    EXPECT_TRUE(f.Pane("Right").IsShown());

    // The button follows its caption when the window is resized.
    f.frame->SetSize(wxSize(700, 500));
    FlushEvents();
    const wxRect moved = f.manager.ButtonRect("Right", zdAui::buttonCustomId);
    EXPECT_NE(custom.x, moved.x);
    Click(f, moved);
    EXPECT_EQ(2u, recorder.buttons.size());

    f.manager.SetPaneButtonHandler(zdAui::buttonCustomId, nullptr);
    Click(f, moved);
    EXPECT_EQ(2u, recorder.buttons.size());
}

TEST(CaptionButtons, CloseAndMaximiseStillWork)
{
    DockingFrame f;
    Click(f, f.manager.ButtonRect("Top", wxAUI_BUTTON_MAXIMIZE_RESTORE));
    EXPECT_TRUE(f.Pane("Top").IsMaximized());
    EXPECT_FALSE(f.windows["Left"]->IsShown());
    // Looked up a second time because the caption of a maximised pane spans a different area.
    Click(f, f.manager.ButtonRect("Top", wxAUI_BUTTON_MAXIMIZE_RESTORE));
    EXPECT_FALSE(f.Pane("Top").IsMaximized());
    EXPECT_TRUE(f.windows["Left"]->IsShown());

    Click(f, f.manager.ButtonRect("Top", wxAUI_BUTTON_CLOSE));
    EXPECT_FALSE(f.Pane("Top").IsShown());
    EXPECT_FALSE(f.windows["Top"]->IsShown());
}

} // namespace
