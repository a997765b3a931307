// Changing the toolbars after a side pane has slid out of its bar: the Preferences'
// Customize Toolbars with OK or Apply, and the toolbar's own Customize Toolbar..., with
// either side's pane. The program goes on with the new tool on its toolbar and writes it
// to its toolbar file; no box interrupts it. While a modal dialog is up, no pane slides
// out over it.
#include "journeys/PreferencesWindow.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The side tabs on the main window's bars, as fresh settings place them.
constexpr int kToolbarRunPlacesTabX = 210, kToolbarRunPlacesTabY = 210;
constexpr int kLegendTabX = 1190, kLegendTabY = 306;
// A disabled tool of the toolbar, for its menu.
constexpr int kToolX = 570, kToolY = 168;

struct ChangeCase
{
    const char* name;
    int tabX, tabY;
    // Opens the toolbar customisation; finish ends what opened it.
    std::function<void(DesktopProgram&)> open;
    std::function<void(DesktopProgram&)> finish;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

void FromPreferences(DesktopProgram& desktop)
{
    ASSERT_TRUE(ShowPreferences(desktop)) << "no Preferences";
    ASSERT_TRUE(ClickPreferences(desktop, kToolbarsMenusPicture));
    ASSERT_TRUE(ClickPreferences(desktop, kCustomiseToolbars));
}

void FromTheToolbar(DesktopProgram& desktop)
{
    desktop.Tool(
        {"xdotool", "mousemove", std::to_string(kToolX), std::to_string(kToolY), "click", "3"});
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"Down", "Return"}); // Customize Toolbar...
}

void PreferencesButton(DesktopProgram& desktop, PreferencesSpot button)
{
    ASSERT_TRUE(ClickPreferences(desktop, button));
}

class SlidOutPaneToolbar : public ::testing::TestWithParam<ChangeCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ASSERT_TRUE(desktop.Start({}));
    }

    void SlideOut(int x, int y)
    {
        desktop.Click(x, y);
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the pane did not slide out";
        // The panel, which has no title, takes the focus.
        ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle().empty(); },
                                            std::chrono::seconds(10)));
        ASSERT_TRUE(desktop.WaitSettled());
    }

    // The labels of the main toolbar.
    std::string ToolbarText()
    {
        const DesktopProgram::Geometry window = desktop.ActiveGeometry();
        return ScreenText(ReadScreenWords(desktop, window.x, window.y, window.width, 110));
    }

    DesktopProgram desktop;
};

TEST_P(SlidOutPaneToolbar, TakesTheNewToolAndGoesOn)
{
    const ChangeCase& c = GetParam();
    SlideOut(c.tabX, c.tabY);
    c.open(desktop);
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.ActiveTitle() == "Toolbar Customization"; }, std::chrono::seconds(10)))
        << "no Toolbar Customization";
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(ClickToolbarCustomization(desktop, kFindCommand));
    desktop.Type("About");
    ASSERT_TRUE(desktop.WaitSettled());
    for (const PreferencesSpot spot : {CommandRow(0), kAddTool, kToolbarCustomizationOk})
        ASSERT_TRUE(ClickToolbarCustomization(desktop, spot));
    ASSERT_TRUE(desktop.WaitSettled());
    c.finish(desktop);
    ASSERT_TRUE(desktop.WaitSettled());

    ASSERT_TRUE(desktop.Running()) << desktop.Output();
    // The toolkit's failed checks ("file(line): assert ..."), not the theme's warnings.
    EXPECT_EQ(desktop.Output().find("): assert"), std::string::npos) << desktop.Output();
    const std::vector<std::string> shown = desktop.WindowTitles();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("zandolin")), 0)
        << "a box interrupts the program";
    if (PreferencesShown(desktop))
        PreferencesButton(desktop, kPreferencesCancel);
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    std::string toolbar;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            toolbar = ToolbarText();
            return toolbar.find("andolin") != std::string::npos; // About ZandolinX...
        },
        std::chrono::seconds(10)))
        << toolbar;
    EXPECT_NE(TempDir::ReadFile(desktop.OwnFolder() + "/ToolConfig.xml").find("ID_HELP_ABOUT"),
              std::string::npos);
    // The pane still slides out and the program ends as usual.
    SlideOut(c.tabX, c.tabY);
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}

// The pane slid out by a click on its tab, a modal dialog (Go to Line) opened at once
// by keys: the pane goes back with the focus, and the pointer still on its tab does not
// bring it out over the dialog.
TEST(SlidOutPaneModalDialog, NoPaneSlidesOutOverIt)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/a.txt";
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(first, "one\ntwo\n");
    TempDir::WriteFile(second, "one\nthree\n");
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kToolbarRunPlacesTabX, kToolbarRunPlacesTabY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the pane did not slide out";
    desktop.Keys({"ctrl+g"}); // Edit > Go to Line/Column...
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == "Go to"; },
                                        std::chrono::seconds(10)))
        << "no Go to dialog";
    const auto paneOut = [&] {
        const std::vector<std::string> titles = desktop.WindowTitles();
        return std::count(titles.begin(), titles.end(), std::string()) > 0;
    };
    // A few turns of the side bar's timer.
    EXPECT_FALSE(DesktopProgram::WaitFor(paneOut, std::chrono::seconds(4)))
        << "the pane slides out over the dialog";
    EXPECT_EQ(desktop.ActiveTitle(), "Go to");
    desktop.Keys({"Escape"});
    // Once the dialog has gone the pointer on the tab may bring the pane out again.
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            const std::vector<std::string> titles = desktop.WindowTitles();
            return std::count(titles.begin(), titles.end(), std::string("Go to")) == 0;
        },
        std::chrono::seconds(10)))
        << "the Go to dialog stays";
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}

const ChangeCase kToolbarChanges[] = {
    {"PlacesPaneThenPreferencesOk", kToolbarRunPlacesTabX, kToolbarRunPlacesTabY, &FromPreferences,
     [](DesktopProgram& d) { PreferencesButton(d, kPreferencesOk); }},
    {"PlacesPaneThenPreferencesApply", kToolbarRunPlacesTabX, kToolbarRunPlacesTabY,
     &FromPreferences, [](DesktopProgram& d) { PreferencesButton(d, kPreferencesApply); }},
    {"LegendPaneThenPreferencesOk", kLegendTabX, kLegendTabY, &FromPreferences,
     [](DesktopProgram& d) { PreferencesButton(d, kPreferencesOk); }},
    {"LegendPaneThenToolbarMenu", kLegendTabX, kLegendTabY, &FromTheToolbar,
     [](DesktopProgram&) {}},
    {"PlacesPaneThenToolbarMenu", kToolbarRunPlacesTabX, kToolbarRunPlacesTabY, &FromTheToolbar,
     [](DesktopProgram&) {}},
};

INSTANTIATE_TEST_SUITE_P(SlidOutPaneToolbarJourney, SlidOutPaneToolbar,
                         ::testing::ValuesIn(kToolbarChanges),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
