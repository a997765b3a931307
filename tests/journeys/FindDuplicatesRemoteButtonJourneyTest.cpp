// The Find Duplicates window's remote browse button, as a person sees it beside the
// search folder box and its "..." button: the picture of the remote open command (the
// green cloud the path boxes show), not a text.
#include "journeys/FindDuplicatesWindow.h"
#include "support/PrivateKeyring.h"

#include <gtest/gtest.h>

namespace {

// The picture's green among the button's pixels.
int GreenPixels(const ScreenImage& picture)
{
    int green = 0;
    for (int y = picture.Y(); y < picture.Y() + picture.Height(); ++y)
        for (int x = picture.X(); x < picture.X() + picture.Width(); ++x) {
            const unsigned long rgb = picture.At(x, y);
            const int r = int(rgb >> 16), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
            green += g > r + 40 && g > b + 20;
        }
    return green;
}

TEST(FindDuplicatesRemoteButtonJourney, TheRemoteBrowseButtonShowsTheRemoteOpenPicture)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
    FindDuplicatesWindow window{desktop};
    ASSERT_TRUE(window.Open());
    const std::string texts = accessibility.ActiveWindowText(desktop);
    EXPECT_NE(texts.find("Folders to Search"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("FTP"), std::string::npos) << texts;
    // Right of the "..." button, at the search folder box's height.
    const ScreenImage button = desktop.Grab(window.x + 700, window.y + 50, 40, 32);
    EXPECT_GT(GreenPixels(button), 10);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/duplicates-remote-button.png");
}

} // namespace
