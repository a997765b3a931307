// The files the program keeps for itself in the user's data folder, and its end on a
// log-out: a damaged settings, menu, commands or toolbar file is named at start and
// left byte for byte as it was, whatever the run changes; a SIGTERM ends the program
// cleanly whatever box or dialog is open.
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

ino_t InodeOf(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

const std::string kTruncatedXml = "<?xml version=\"1.0\"?>\n<ZDX_MENU_TOOL version=\"9.0.0.28\">\n"
                                  "  <MenuBar>\n    <Menu Label=\"&amp;Mine\" UID=\"X\">\n"
                                  "      <CommandItem IDName=\"ID_FILE_EX";
const std::string kGarbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x01\x02garbage\n", 28);

struct DamagedCase
{
    const char* name;
    const char* file;
    std::string bytes;
    std::vector<std::string> end; // keys that end the program; none: SIGTERM
    bool boxLeftOpen = false;     // the SIGTERM comes while the box is still open
};

void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedFile : public ::testing::TestWithParam<DamagedCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ::mkdir(desktop.OwnFolder().c_str(), 0700);
        path = desktop.OwnFolder() + "/" + GetParam().file;
        TempDir::WriteFile(path, GetParam().bytes);
        inode = InodeOf(path);
    }

    DesktopProgram desktop;
    std::string path;
    ino_t inode = 0;
};

TEST_P(DamagedFile, IsNamedAtStartAndLeftAsItIs)
{
    ASSERT_TRUE(desktop.StartShowing(2, {})) << "no box at start\n" << desktop.Output();
    EXPECT_NE(desktop.Output().find(path + ": it "), std::string::npos) << desktop.Output();
    if (!GetParam().boxLeftOpen) {
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the box is not in front";
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the box stays open";
    }
    if (GetParam().end.empty())
        desktop.Signal(SIGTERM);
    else
        desktop.Keys(GetParam().end);
    EXPECT_EQ(desktop.WaitExit(), 0);
    EXPECT_EQ(TempDir::ReadFile(path), GetParam().bytes);
    EXPECT_EQ(InodeOf(path), inode) << "replaced by another file";
    EXPECT_FALSE(TempDir::Exists(path + ".bak"));
    EXPECT_TRUE(TempDir::Names(desktop.TempFolder()).empty()) << "the run folder is left";
    // The files that were not damaged are written as on every run.
    for (const char* other : {"zdx.conf", "MenuConfig.xml", "commands.xml", "ToolConfig.xml"}) {
        if (std::string(other) != GetParam().file) {
            EXPECT_TRUE(TempDir::Exists(desktop.OwnFolder() + "/" + other)) << other;
        }
    }
}

const DamagedCase kDamaged[] = {
    {"SettingsGarbage", "zdx.conf", kGarbage, {}},
    {"SettingsGarbageEndedOnTheBox", "zdx.conf", kGarbage, {}, true},
    {"VolatileSettingsGarbage", "zdx.conf_vol", kGarbage, {"ctrl+q"}},
    {"MenusTruncated", "MenuConfig.xml", kTruncatedXml, {"ctrl+q"}},
    {"MenusGarbage", "MenuConfig.xml", kGarbage, {}},
    {"CommandsTruncated", "commands.xml", kTruncatedXml, {}},
    {"CommandsGarbage", "commands.xml", kGarbage, {"alt+F4"}},
    {"ToolbarsTruncated", "ToolConfig.xml", kTruncatedXml, {"ctrl+q"}},
    {"ToolbarsGarbage", "ToolConfig.xml", kGarbage, {}},
    {"ToolbarsGarbageEndedOnTheBox", "ToolConfig.xml", kGarbage, {}, true},
};

INSTANTIATE_TEST_SUITE_P(OwnFilesJourney, DamagedFile, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of another shape or an older version is no damage: no box, and it is
// rewritten as before.
TEST(OwnFilesJourney, AnUndamagedOldFileIsStillRewritten)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ::mkdir(desktop.OwnFolder().c_str(), 0700);
    // Another root for the menus and commands, an earlier format for the toolbars.
    const std::string old = "<ZDX_MENU_TOOL version=\"2\"><Other/></ZDX_MENU_TOOL>\n";
    const std::string oldSettings = "[Settings]\nConfig Version=4\nTabStopValue=7\n";
    for (const char* file : {"MenuConfig.xml", "commands.xml", "ToolConfig.xml"})
        TempDir::WriteFile(desktop.OwnFolder() + "/" + file, old);
    for (const char* file : {"zdx.conf", "zdx.conf_vol"})
        TempDir::WriteFile(desktop.OwnFolder() + "/" + file, oldSettings);
    ASSERT_TRUE(desktop.Start({}));
    EXPECT_EQ(desktop.WindowCount(), 1u);
    desktop.Signal(SIGTERM);
    EXPECT_EQ(desktop.WaitExit(), 0);
    for (const char* file : {"MenuConfig.xml", "commands.xml", "ToolConfig.xml"}) {
        const std::string now = TempDir::ReadFile(desktop.OwnFolder() + "/" + file);
        EXPECT_NE(now, old) << file;
        EXPECT_NE(now.find("version="), std::string::npos) << file;
    }
    for (const char* file : {"zdx.conf", "zdx.conf_vol"}) {
        EXPECT_EQ(TempDir::ReadFile(desktop.OwnFolder() + "/" + file + ".bak"), oldSettings);
        EXPECT_NE(TempDir::ReadFile(desktop.OwnFolder() + "/" + file).find("Config\\ Version=5"),
                  std::string::npos)
            << file;
    }
}

// A log-out while a modal box or dialog is open: the program ends within moments with
// its normal status, answers nothing on the user's behalf, and leaves no run folder.
struct ModalCase
{
    const char* name;
    std::vector<std::string> keys; // after a click into the left pane
};

void PrintTo(const ModalCase& c, std::ostream* os)
{
    *os << c.name;
}

class TermWhileModal : public ::testing::TestWithParam<ModalCase>
{
};

TEST_P(TermWhileModal, EndsCleanly)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("left.txt", "hello\n")});
    BuildTree(right, {TreeFile("other.txt", "other\n")});
    ASSERT_TRUE(desktop.Start({left, right}));
    ASSERT_FALSE(TempDir::Names(desktop.TempFolder()).empty()) << "no run folder";
    desktop.Click(450, 600);
    desktop.Keys(GetParam().keys);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing modal opened";
    desktop.Signal(SIGTERM);
    EXPECT_EQ(desktop.WaitExit(std::chrono::seconds(5)), 0) << desktop.Output();
    EXPECT_TRUE(TempDir::Names(desktop.TempFolder()).empty()) << "the run folder is left";
    EXPECT_FALSE(TempDir::Exists(right + "/left.txt")) << "the question was answered Yes";
    // Settings are saved as on a normal end: the open comparison is among them.
    EXPECT_NE(TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf").find("Open\\ Files\\ List="),
              std::string::npos);
}

const ModalCase kModals[] = {
    {"CopyQuestion", {"Home", "Down", "alt+Right"}},
    {"Preferences", {"ctrl+comma"}},
    {"About", {"alt+h", "Up", "Return"}},
    // Session > Save Active Session tells where the session went in a toolkit box.
    {"NativeBox", {"alt+s", "Down", "Down", "Return"}},
};

INSTANTIATE_TEST_SUITE_P(OwnFilesJourney, TermWhileModal, ::testing::ValuesIn(kModals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
