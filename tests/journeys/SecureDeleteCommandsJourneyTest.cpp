// The secure-delete tool's commands (Secure Delete, Encrypt item(s), Launch Morbeck) as a
// person reaches them once they are put in a menu: the tool is not installed, so each
// shows its information page (its text read off the screen) with a compare window
// active and the not-installed dialog without one; nothing is deleted.
#include "journeys/MainWindowPlaces.h"
#include "journeys/MenuWords.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct SecureCommand
{
    const char* name;
    const char* idName; // in the commands file
};

void PrintTo(const SecureCommand& c, std::ostream* os)
{
    *os << c.name;
}

const SecureCommand kSecureCommands[] = {
    {"SecureDelete", "ID_SECURE_DELETE_FOF"},
    {"Encrypt", "ORV_MRX_ENCRYPT"},
    {"LaunchMorbeck", "ORV_MRX"},
};

// The File menu's first item, from the menu's top left corner.
constexpr int kFirstItemX = 80, kFirstItemY = 12;

class SecureDeleteCommands : public ::testing::TestWithParam<SecureCommand>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        folder = desktop.Home() + "/A";
        ::mkdir(folder.c_str(), 0700);
        TempDir::WriteFile(folder + "/kept.txt", "kept\n");
        // A first run writes the menus; the command goes at the top of the File menu.
        ASSERT_TRUE(desktop.Start({}));
        desktop.Keys({"ctrl+q"});
        ASSERT_EQ(desktop.WaitExit(), 0);
        const std::string menus = desktop.OwnFolder() + "/MenuConfig.xml";
        std::string text = TempDir::ReadFile(menus);
        const std::string first = "<CommandItem IDName =\"ID_FILE_OPEN_FIRST\" />";
        const size_t at = text.find(first);
        ASSERT_NE(at, std::string::npos);
        text.insert(at, std::string("<CommandItem IDName =\"") + GetParam().idName + "\" />\n");
        TempDir::WriteFile(menus, text);
    }

    // The command chosen from the File menu: the dialog it opens, with what it shows.
    void ExpectNotInstalledPage()
    {
        ASSERT_TRUE(OpenMenuByTitle(desktop, "File")) << "no File menu";
        // Its first item, where the menu's top row stands.
        const DesktopProgram::Geometry menu = desktop.MenuPlaces().back();
        desktop.Click(menu.x + kFirstItemX, menu.y + kFirstItemY);
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing is shown";
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << desktop.ActiveTitle();
        EXPECT_EQ(desktop.ActiveTitle(), "Morbeck is not installed");
        const DesktopProgram::Geometry box = desktop.ActiveGeometry();
        // The page's web view draws after the dialog is up, later on a busy machine.
        std::string page;
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] {
                page =
                    ScreenText(ReadScreenWords(desktop, box.x, box.y, box.width, box.height, true));
                return page.find("secure-delete") != std::string::npos;
            },
            std::chrono::seconds(30)))
            << "the page reads: " << page;
        desktop.Keys({"alt+F4"}); // its close box
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the page stays open";
    }

    DesktopProgram desktop;
    std::string folder;
};

TEST_P(SecureDeleteCommands, ShowTheToolsPageWithAndWithoutACompareWindow)
{
    ASSERT_TRUE(desktop.Start({folder, folder}));
    ExpectNotInstalledPage();
    desktop.Keys({"ctrl+w"}); // the session closes: no compare window is active
    // Its tab goes; nothing the next steps read changes with it.
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectNotInstalledPage();
    EXPECT_EQ(TempDir::ReadFile(folder + "/kept.txt"), "kept\n");
}

INSTANTIATE_TEST_SUITE_P(SecureDeleteCommandsJourney, SecureDeleteCommands,
                         ::testing::ValuesIn(kSecureCommands),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
