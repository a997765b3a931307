/*
 * Checks that a theme change reaches real toolkit windows as well as themed objects that are not
 * windows. A panel and an art object both register as themable controls; after ApplyThemes the
 * panel must have the new background and have been repainted once, while the art object only has
 * its ApplyTheme called. Windows closed before a run must be out of the registry by then.
 */
#include "ORVThemes/wx/ThemableWindow.h"

#include "ORVThemes/ThemePropertyPanel.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include "ThemeTestSupport.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

namespace {

using orvThemes::ThemableControl;

// The themed-window pattern: a toolkit window mixed with ThemableWindow that takes
// its background from its bundle.
class ThemedPanel : public wxPanel, public orvThemes::ThemableWindow
{
public:
    ThemedPanel(int context, wxWindow* parent)
        : wxPanel(parent), ThemableWindow(context), property_(context)
    {
    }
    // The order matters: wxPanel::Destroy may delete this object, so the registry has to be told
    // first, while the members still exist.
    bool Destroy() override
    {
        NotifyDestroy();
        return wxPanel::Destroy();
    }
    void ApplyTheme() override { SetBackgroundColour(orvThemes::wxCol(property_.background_)); }
    orvThemes::ThemeProperty* GetThemeProperty() override { return &property_; }
    // Records how the repaint was asked for and then passes it on. A null rectangle means the
    // whole window.
    void Refresh(bool eraseBackground, const wxRect* rect) override
    {
        ++refreshes;
        erased = eraseBackground;
        wholeWindow = rect == nullptr;
        wxPanel::Refresh(eraseBackground, rect);
    }

    int refreshes = 0;
    // This and the next field start as the opposite of what the test expects, so the checks cannot
    // pass without a call to Refresh.
    bool erased = true;
    bool wholeWindow = false;

private:
    orvThemes::ThemePropertyPanel property_;
};

// An art provider: themed, but no window to repaint.
class ThemedArt : public ThemableControl
{
public:
    void ApplyTheme() override { ++applied; }
    orvThemes::ThemeProperty* GetThemeProperty() override { return &property_; }
    int applied = 0;

private:
    orvThemes::ThemePropertyPanel property_;
};

TEST(ThemableWindow, WindowsTakeTheNewThemeAndRepaintWhole)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "themes");
    auto* panel = new ThemedPanel(0, frame);
    auto* closing = new ThemedPanel(0, frame);
    ThemedArt art;

    // Destroyed while the frame lives on, so the run below must leave this panel out.
    closing->Destroy();
    ASSERT_TRUE(scope.Library().SetCurrent("Modern Light"));
    ThemableControl::ApplyThemes();
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(0xF5, 0xF5, 0xF5));
    // A single repaint for the run, without erasing the background first.
    EXPECT_EQ(panel->refreshes, 1);
    EXPECT_FALSE(panel->erased);
    EXPECT_TRUE(panel->wholeWindow);
    EXPECT_EQ(art.applied, 1);

    frame->Destroy();
    // The frame is deleted here and its child panel with it. The last run then finds only the art
    // object of this test, whose count goes to 2.
    wxTheApp->ProcessIdle();
    ThemableControl::ApplyThemes();
    EXPECT_EQ(art.applied, 2);
}

} // namespace
