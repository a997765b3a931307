// The built-in themes as a person reads them: with two files compared, the toolbar's
// labels, the status bar's text, the session's tab, the side tabs and the legend's
// swatches and tabs, and in a synchronisation the sync bar's labels, each reach a
// contrast of 4.5:1 against what they stand on. The
// contrast is the WCAG ratio of the colours on the screen: a place's commonest colour
// is its background, its text's colour the one that stands out from it most.
#include "journeys/ScreenContrast.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Place
{
    const char* what;
    int x, y, width, height;
};

// The places with the main window where a fresh start puts it.
const Place kToolbarLabel = {"the toolbar's New Session label", 232, 176, 68, 12};
const Place kStatusText = {"the status bar's comparison result", 850, 800, 200, 14};
const Place kSessionTab = {"the session's tab caption", 233, 200, 70, 16};
const Place kSideTab = {"the Places & Sessions side tab", 201, 160, 12, 100};
// With the legend pane slid out.
const Place kCommonText = {"the legend's Common text swatch", 943, 352, 88, 13};
const Place kLegendTab = {"the legend's Folder tab caption", 946, 167, 40, 14};
// With the Places & Sessions pane slid out.
const Place kPlacesTab = {"the Places & Sessions pane's Session tab caption", 299, 169, 48, 13};
// In a synchronisation session.
const Place kSyncCheck = {"the Sync Folders check box's label", 255, 740, 83, 13};
const Place kSyncProgress = {"the sync bar's Progress label", 690, 741, 58, 12};

enum class Shown
{
    TwoFiles,
    TwoFilesWithLegend, // the legend pane slid out
    TwoFilesWithPlaces, // the Places & Sessions pane slid out
    Synchronisation
};

struct Case
{
    const char* theme;
    Shown shown;
    std::vector<Place> places;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.theme;
}

std::string CaseName(const Case& c)
{
    const char* const shown[] = {"", "WithLegend", "WithPlaces", "Synchronisation"};
    return std::string(c.theme) + shown[static_cast<int>(c.shown)];
}

class ThemeContrastJourney : public ::testing::TestWithParam<Case>
{
};

TEST_P(ThemeContrastJourney, EveryTextReadsOnWhatItStandsOn)
{
    const Case& c = GetParam();
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::string hex;
    for (const unsigned char ch : std::string(c.theme)) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", ch);
        hex += digits;
    }
    desktop.PresetSettings("SelectedTheme=" + hex + "\n");
    if (c.shown == Shown::Synchronisation) {
        BuildTree(desktop.Home() + "/L", {TreeFile("a.txt", "a\n")});
        BuildTree(desktop.Home() + "/R", {TreeFile("a.txt", "b\n")});
        ASSERT_TRUE(desktop.Start({"-s", desktop.Home() + "/L", desktop.Home() + "/R"}));
    } else {
        const std::string a = desktop.Home() + "/x.txt", b = desktop.Home() + "/y.txt";
        TempDir::WriteFile(a, "one\ntwo\nthree\n");
        TempDir::WriteFile(b, "one\n2\nthree\n");
        ASSERT_TRUE(desktop.Start({a, b}));
    }
    ASSERT_TRUE(desktop.WaitSettled());
    if (c.shown == Shown::TwoFilesWithLegend || c.shown == Shown::TwoFilesWithPlaces) {
        // The side tab of the pane.
        if (c.shown == Shown::TwoFilesWithLegend)
            desktop.Click(1190, 300);
        else
            desktop.Click(208, 210);
        ASSERT_TRUE(desktop.WaitSettled());
    }
    const std::string shot =
        std::string(::testing::TempDir()) + "/theme-contrast-" + CaseName(c) + ".png";
    desktop.Shot(shot);
    for (const Place& place : c.places) {
        std::string colours;
        const double ratio =
            DrawnContrast(desktop.Grab(place.x, place.y, place.width, place.height), &colours);
        EXPECT_GE(ratio, 4.5) << place.what << ": " << colours << " (" << shot << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInThemes, ThemeContrastJourney,
    ::testing::Values(
        Case{"Titanium", Shown::TwoFiles, {kToolbarLabel, kStatusText, kSessionTab, kSideTab}},
        Case{"Espresso", Shown::TwoFiles, {kToolbarLabel, kStatusText, kSessionTab, kSideTab}},
        Case{"Ore", Shown::TwoFiles, {kToolbarLabel, kStatusText, kSessionTab, kSideTab}},
        Case{"Midnight",
             Shown::TwoFilesWithLegend,
             {kToolbarLabel, kStatusText, kCommonText, kLegendTab}},
        Case{"Titanium", Shown::TwoFilesWithPlaces, {kPlacesTab}},
        Case{"Espresso", Shown::TwoFilesWithPlaces, {kPlacesTab}},
        Case{"Midnight", Shown::Synchronisation, {kSyncCheck, kSyncProgress}},
        Case{"Titanium", Shown::Synchronisation, {kSyncCheck, kSyncProgress}}),
    [](const ::testing::TestParamInfo<Case>& info) { return CaseName(info.param); });

} // namespace
