// The theme manager's files as a person makes them: a theme exported under a name typed
// without ".xe-theme" is written with it, so the import's filter (*.xe-theme) shows it;
// the boxes about theme files carry the titles the manager gives them ("Error", "Save
// Theme Changes", "Delete Theme"); an export that cannot create its file says so, and one
// that cannot write it (a full disk) says that and leaves nothing behind.
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/FileWaits.h"
#include "support/PrivateKeyring.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// The manager's tools from the window's origin as the window manager reports it.
constexpr int kAddX = 343, kDeleteX = 380, kExportX = 417, kToolsY = 7;

class ThemeFilesJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    bool Shows(const std::string& title)
    {
        const std::vector<std::string> titles = desktop.WindowTitles();
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }
    ::testing::AssertionResult WaitShown(const std::string& title, bool shown = true)
    {
        // Shown, it is in front with the keys.
        if (DesktopProgram::WaitFor(
                [&] {
                    return Shows(title) == shown &&
                           (!shown || (desktop.FrontHasFocus() && desktop.ActiveTitle() == title));
                },
                std::chrono::seconds(20)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << title << (shown ? " not shown" : " stays");
    }
    // View > Themes > Manage Themes.
    ::testing::AssertionResult OpenManager()
    {
        if (!desktop.OpenMenuBar("alt+v") || !desktop.OpenSubmenu({"Right"}) ||
            !desktop.ChooseMenuItem({"Return"}))
            return ::testing::AssertionFailure() << "no View > Themes menu";
        if (!WaitShown("Manage Themes"))
            return ::testing::AssertionFailure() << "no Manage Themes window";
        const DesktopProgram::Geometry at = desktop.ActiveGeometry();
        x = at.x;
        y = at.y;
        return ::testing::AssertionSuccess();
    }
    void Tool(int offset) { desktop.Click(x + offset, y + kToolsY); }
    // The file dialog the tool opens, a path typed into it and Return.
    ::testing::AssertionResult ChooseFile(int tool, const std::string& dialog,
                                          const std::string& path)
    {
        Tool(tool);
        if (tool == kAddX) {
            // Its menu: "Add new theme...", "Add existing theme...".
            if (!desktop.ChooseMenuItem({"Down", "Down", "Return"}))
                return ::testing::AssertionFailure() << "no menu of the Add tool";
        }
        if (!WaitShown(dialog))
            return ::testing::AssertionFailure() << "no " << dialog << " dialog";
        desktop.Type(path);
        // The dialog may complete what was typed; nothing tells when it has.
        desktop.WaitSettled();
        desktop.Keys({"Return"});
        return WaitShown(dialog, false);
    }
    // The box shown over the manager: its title, its text (as the program tells it, or
    // read off the screen), then Return.
    void AnswerBox(const std::string& title, const std::string& words, bool ask = true)
    {
        ASSERT_TRUE(WaitShown(title));
        EXPECT_EQ(desktop.ActiveTitle(), title);
        std::string text;
        WaitUntilReads(
            [&] {
                return ask ? accessibility.ActiveWindowText(desktop) : ActiveWindowText(desktop);
            },
            words, text);
        EXPECT_NE(text.find(words), std::string::npos) << text;
        desktop.Keys({"Return"});
        ASSERT_TRUE(WaitShown(title, false));
        // What the box's end leaves on disk is looked at next: the program is let end it.
        desktop.WaitSettled();
    }
    std::string CustomFile(const std::string& name) const
    {
        return desktop.OwnFolder() + "/CustomThemeFiles/" + name + ".xe-theme";
    }
    static std::vector<std::string> Names(const std::string& folder)
    {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(dir))
                if (entry->d_name[0] != '.')
                    names.push_back(entry->d_name);
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    int x = 0, y = 0;
};

TEST_F(ThemeFilesJourney, AnExportGetsTheExtensionAndTheBoxesCarryTheirTitles)
{
    ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
    ASSERT_TRUE(OpenManager());
    const std::string exported = desktop.Home() + "/out/Mine";
    ::mkdir((desktop.Home() + "/out").c_str(), 0755);
    ASSERT_TRUE(ChooseFile(kExportX, "Export Theme", exported));
    WaitForFile(exported + ".xe-theme");
    EXPECT_FALSE(TempDir::Exists(exported));
    ASSERT_TRUE(TempDir::Exists(exported + ".xe-theme")) << "no file for the import's filter";
    // Midnight as shipped, the theme in use.
    EXPECT_EQ(TempDir::ReadFile(exported + ".xe-theme"),
              TempDir::ReadFile(ZD_SOURCE_DIR "/resources/themes/Midnight.xe-theme"));

    ASSERT_TRUE(ChooseFile(kAddX, "Import Theme", exported + ".xe-theme"));
    WaitForFile(CustomFile("Mine"));
    ASSERT_TRUE(TempDir::Exists(CustomFile("Mine"))) << "the exported theme was not imported";
    // The same name again.
    ASSERT_TRUE(ChooseFile(kAddX, "Import Theme", exported + ".xe-theme"));
    AnswerBox("Save Theme Changes", "A theme with this name already exists.");

    // The imported theme is the one chosen: No (the default) keeps it.
    Tool(kDeleteX);
    AnswerBox("Delete Theme", "This action is permanent.");
    EXPECT_TRUE(TempDir::Exists(CustomFile("Mine"))) << "No deleted the theme";

    // A file that is no theme.
    TempDir::WriteFile(desktop.Home() + "/out/Empty.xe-theme", "");
    ASSERT_TRUE(ChooseFile(kAddX, "Import Theme", desktop.Home() + "/out/Empty.xe-theme"));
    AnswerBox("Error", "Error loading the file.");

    // The name made with the extension is taken: asked, and No keeps that file.
    TempDir::WriteFile(exported + ".xe-theme", "kept");
    Tool(kExportX);
    ASSERT_TRUE(WaitShown("Export Theme"));
    desktop.Type(exported);
    desktop.WaitSettled(); // the dialog may complete what was typed, as above
    // The file dialog may offer the taken name's ending to complete what was typed;
    // Delete takes that offer back, so the name goes as typed.
    desktop.Keys({"Delete", "Return"});
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return accessibility.ActiveWindowText(desktop).find("already exists") !=
                   std::string::npos;
        },
        std::chrono::seconds(20)))
        << accessibility.ActiveWindowText(desktop);
    desktop.Keys({"Return"});
    // Nothing is to be written: the program is let end what No does.
    desktop.WaitSettled();
    EXPECT_EQ(TempDir::ReadFile(exported + ".xe-theme"), "kept");
}

// A disk with room for less than the theme: the write fails, is said, and neither the
// theme file nor a part of it is left.
TEST_F(ThemeFilesJourney, AnExportTheDiskHasNoRoomForSaysSoAndLeavesNothing)
{
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(OpenManager());
    const std::string folder = desktop.Home() + "/full";
    ::mkdir(folder.c_str(), 0755);
    ASSERT_TRUE(desktop.LimitFileSize(4096));
    Tool(kExportX);
    ASSERT_TRUE(WaitShown("Export Theme"));
    desktop.Type(folder + "/Mine");
    desktop.WaitSettled(); // the dialog may complete what was typed, as above
    desktop.Keys({"Return"});
    AnswerBox("Error", "Error writing to the file.");
    EXPECT_TRUE(Names(folder).empty()) << Names(folder).front();
}

// A folder the user may not write to: the file cannot be made.
TEST_F(ThemeFilesJourney, AnExportIntoAFolderTheUserCannotWriteSaysTheFileCannotBeCreated)
{
    ASSERT_TRUE(desktop.StartUnprivileged({}));
    const std::string folder = desktop.Home() + "/locked";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0); // the test's own, not the user's
    ASSERT_TRUE(OpenManager());
    Tool(kExportX);
    ASSERT_TRUE(WaitShown("Export Theme"));
    desktop.Type(folder + "/Mine");
    desktop.WaitSettled(); // the dialog may complete what was typed, as above
    desktop.Keys({"Return"});
    AnswerBox("Error", "Error creating the file.", false);
    EXPECT_TRUE(Names(folder).empty());
}

} // namespace
