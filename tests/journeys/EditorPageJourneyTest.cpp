// "Open in Pellmark" from a text pane's menu while the editor is not installed: the
// information page opens at its size, its text read off the screen whole without
// scrolling, and it closes with Escape as with its Close button.
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEditorPageFirstPaneX = 600, kEditorPageFirstPaneY = 400;
constexpr const char* kEditorPageTitle = "Pellmark is not installed";

class EditorPageJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        const std::string first = desktop.Home() + "/notes.txt";
        const std::string second = desktop.Home() + "/notes new.txt";
        TempDir::WriteFile(first, "one\ntwo\n");
        TempDir::WriteFile(second, "one\nthree\n");
        ASSERT_TRUE(desktop.Start({first, second}));
    }

    // The pane's menu and its first entry, "Open in Pellmark": the page it opens.
    void OpenPage()
    {
        ASSERT_TRUE(desktop.OpenContextMenuAt(kEditorPageFirstPaneX, kEditorPageFirstPaneY))
            << "no pane menu";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"}));
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no page";
        ASSERT_TRUE(desktop.WaitForDialog(kEditorPageTitle)) << desktop.ActiveTitle();
        ASSERT_EQ(desktop.ActiveTitle(), kEditorPageTitle);
    }

    DesktopProgram desktop;
};

TEST_F(EditorPageJourney, ThePageShowsItsTextWholeAndClosesWithEscapeOrClose)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    // 514 by 279 with its title bar.
    EXPECT_GE(box.width, 500);
    EXPECT_GE(box.height, 250);
    // The page's last words, below its heading and first paragraph.
    std::string page;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            page = ScreenText(ReadScreenWords(desktop, box.x, box.y, box.width, box.height, true));
            return page.find("opened in it") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << "the page reads: " << page;
    desktop.Keys({"Escape"});
    EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "Escape leaves the page open";

    ASSERT_NO_FATAL_FAILURE(OpenPage());
    DesktopProgram::WaitFor(
        [&] {
            return ScreenText(ReadScreenWords(desktop, box.x, box.y + box.height - 45, box.width,
                                              45, true))
                       .find("Close") != std::string::npos;
        },
        std::chrono::seconds(20));
    EXPECT_NE(
        ScreenText(ReadScreenWords(desktop, box.x, box.y + box.height - 45, box.width, 45, true))
            .find("Close"),
        std::string::npos)
        << "no Close button";
    ASSERT_TRUE(desktop.ClickInWindow(kEditorPageTitle, -60, -22));
    EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "Close leaves the page open";
}

} // namespace
