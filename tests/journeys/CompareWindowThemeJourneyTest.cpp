// The compare window's own background as a person sees it: in the theme's dockable-window
// colour, and in the next theme's once that is chosen from View > Themes. The folder
// layout leaves it bare below the Go button and between the panes; the text and binary
// layouts cover it whole.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <string>

namespace {

struct BareSpot
{
    const char* what;
    int x, y, width, height;
};

// With the main window where a fresh start puts it.
const BareSpot kBareSpots[] = {
    {"below the Go button", 684, 246, 34, 10},
    {"between the folder panes", 699, 300, 4, 400},
};

class CompareWindowThemeJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // "#RRGGBB" of ID_DOCKABLE_WINDOW_BACKGROUND in a built-in theme's file.
    static std::string DockableBackground(const std::string& theme)
    {
        const std::string text = TempDir::ReadFile(std::string(ZD_SOURCE_DIR) +
                                                   "/resources/themes/" + theme + ".xe-theme");
        std::smatch found;
        if (!std::regex_search(text, found,
                               std::regex("<Color ID=\"ID_DOCKABLE_WINDOW_BACKGROUND\" "
                                          "Value=\"(#[0-9A-Fa-f]{6})\"")))
            return "";
        std::string colour = found[1];
        for (char& c : colour)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return colour;
    }
    // The commonest colour the screen shows in a spot.
    std::string Commonest(const BareSpot& spot)
    {
        std::string most;
        int count = 0;
        for (const auto& [colour, pixels] :
             desktop.Colours(spot.x, spot.y, spot.width, spot.height))
            if (pixels > count) {
                most = colour;
                count = pixels;
            }
        return most;
    }
    // Every bare spot shows colour, waited for as a person looks until the window is
    // painted.
    void ExpectBareSpotsShow(const std::string& colour, const std::string& when)
    {
        for (const BareSpot& spot : kBareSpots) {
            DesktopProgram::WaitFor([&] { return Commonest(spot) == colour; },
                                    std::chrono::seconds(10));
            EXPECT_EQ(Commonest(spot), colour) << spot.what << ", " << when;
        }
    }

    DesktopProgram desktop;
};

TEST_F(CompareWindowThemeJourney, TheBackgroundTakesTheThemeChosenFromTheViewMenu)
{
    const std::string first = DockableBackground("Midnight");
    const std::string second = DockableBackground("Espresso");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_NE(first, second);
    for (const char* side : {"/L", "/R"}) {
        std::filesystem::create_directories(desktop.Home() + side);
        TempDir::WriteFile(desktop.Home() + side + "/notes.txt", side);
    }
    ASSERT_TRUE(desktop.Start({desktop.Home() + "/L", desktop.Home() + "/R"}));
    // The folder comparison shown: its rows name the file.
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return ScreenText(desktop, 226, 286, 460, 40).find("notes") != std::string::npos; },
        std::chrono::seconds(30)))
        << ScreenText(desktop, 226, 286, 460, 40);
    ExpectBareSpotsShow(first, "in Midnight");

    // View > Themes, past Manage Themes and Midnight.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+v"));
    ASSERT_TRUE(desktop.OpenSubmenu({"Right"})) << "no Themes submenu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"}));
    ExpectBareSpotsShow(second, "in Espresso");
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/compare-window-theme.png");
}

} // namespace
