// A binary side's file changed on disk while the window shows it, and the person
// compares again with Refresh: the comparison reads the file as it is now, so coming
// back to the main window (here from the Preferences) asks nothing about that change.
// With "Show Message if file is changed outside" off, nothing asks on the way back, and
// the Refresh itself asks about the changed file before it reads it again.
#include "journeys/DialogWords.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char kReloadQuestion[] = "File changed, reload file?";

// The pattern's bytes, with a byte of its own at each of the places given.
std::string Bytes(std::initializer_list<std::size_t> marked)
{
    std::string bytes(4096, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 251);
    for (std::size_t at : marked)
        bytes[at] = static_cast<char>(0xFF); // a byte the pattern never holds
    return bytes;
}

// Rewrites the file with a modification time the check cannot take for the old one.
void Rewrite(const std::string& path, const std::string& bytes)
{
    struct stat before = {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    TempDir::WriteFile(path, bytes);
    const timespec times[2] = {{before.st_mtim.tv_sec + 5, 0}, {before.st_mtim.tv_sec + 5, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Leaves the main window for the Preferences and comes back with OK, as a person does;
// the titles of the windows then shown.
std::vector<std::string> BackFromPreferences(DesktopProgram& desktop)
{
    desktop.Keys({"ctrl+comma"});
    EXPECT_TRUE(desktop.WaitForWindowCount(2) && desktop.WaitSettled()) << "no Preferences";
    EXPECT_TRUE(ClickDialogWord(desktop, "OK")) << "no OK";
    EXPECT_TRUE(desktop.WaitSettled());
    return desktop.WindowTitles();
}

} // namespace

TEST(BinaryRefreshChangeJourney, ARefreshThatReadTheChangeAsksNothingAboutIt)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/one.bin";
    const std::string second = desktop.Home() + "/two.bin";
    TempDir::WriteFile(first, Bytes({}));
    TempDir::WriteFile(second, Bytes({100}));
    ASSERT_TRUE(desktop.Start({"-x", first, second})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "1:1Byte(s)diff")) << StatusSummary(desktop);
    // The window has looked at its files once the main window was left and came back.
    ASSERT_EQ(BackFromPreferences(desktop).size(), 1u) << "asked before any change";

    Rewrite(second, Bytes({100, 2000}));
    desktop.Keys({"ctrl+r"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(WaitStatusSummary(desktop, "2:2Byte(s)diff"))
        << "not compared anew: " << StatusSummary(desktop);

    const std::vector<std::string> shown = BackFromPreferences(desktop);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kReloadQuestion), 0)
        << "asked about the change the refresh read";
    EXPECT_EQ(shown.size(), 1u);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-refresh-change.png");
    if (desktop.ActiveTitle() == kReloadQuestion)
        desktop.Keys({"Escape"});
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}

TEST(BinaryRefreshChangeJourney, WithoutTheChangeMessageTheRefreshAsksBeforeItReadsTheChange)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    // The settings file's first group is "Settings".
    desktop.PresetSettings("Show\\ Message\\ if\\ file\\ is\\ changed\\ outside=false\n");
    const std::string first = desktop.Home() + "/one.bin";
    const std::string second = desktop.Home() + "/two.bin";
    TempDir::WriteFile(first, Bytes({}));
    TempDir::WriteFile(second, Bytes({100}));
    ASSERT_TRUE(desktop.Start({"-x", first, second})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "1:1Byte(s)diff")) << StatusSummary(desktop);
    ASSERT_EQ(BackFromPreferences(desktop).size(), 1u) << "asked before any change";

    Rewrite(second, Bytes({100, 2000}));
    ASSERT_EQ(BackFromPreferences(desktop).size(), 1u) << "asked on the way back";
    desktop.Keys({"ctrl+r"});
    ASSERT_TRUE(desktop.WaitForDialog(kReloadQuestion)) << "the refresh asked nothing";
    EXPECT_NE(FrontBoxText(desktop).find("two.bin"), std::string::npos) << FrontBoxText(desktop);
    desktop.Keys({"Return"}); // Yes
    ASSERT_TRUE(desktop.WaitForDialogGone(kReloadQuestion));
    EXPECT_TRUE(WaitStatusSummary(desktop, "2:2Byte(s)diff"))
        << "not compared anew: " << StatusSummary(desktop);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-refresh-asks.png");
    if (desktop.ActiveTitle() == kReloadQuestion)
        desktop.Keys({"Escape"});
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}
