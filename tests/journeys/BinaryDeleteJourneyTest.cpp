// Delete in a binary view's context menu, as a person uses it: the question names the
// file as the view asks it, with nothing said of a trash, and Yes removes the file from
// the disk; nothing lands in the desktop's trash. Before, the question said "It will be
// moved to the Trash." and the file went there.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <string>

namespace {

// Inside the first pane's rows, from the main window's top left corner.
constexpr int kDeleteRowsX = 200, kDeleteRowsY = 300;

size_t EntriesIn(const std::string& folder)
{
    size_t count = 0;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return count;
}

TEST(BinaryDeleteJourney, DeleteAsksItsOwnQuestionAndRemovesTheFileFromTheDisk)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string a = desktop.Home() + "/first part.bin", b = desktop.Home() + "/second.bin";
    TempDir::WriteFile(a, std::string(64, 'a'));
    TempDir::WriteFile(b, std::string(64, 'b'));
    ASSERT_TRUE(desktop.Start({"-p", a, b})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "Byte(s)diff")) << StatusSummary(desktop);

    ASSERT_TRUE(desktop.OpenContextMenu("ZandolinX", kDeleteRowsX, kDeleteRowsY));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"})); // Delete
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string asked = FrontBoxText(desktop);
    EXPECT_NE(asked.find("Are you sure you want to delete"), std::string::npos) << asked;
    EXPECT_NE(asked.find("first part.bin"), std::string::npos) << asked;
    EXPECT_EQ(asked.find("Trash"), std::string::npos) << asked;
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return !TempDir::Exists(a); }, std::chrono::seconds(10)))
        << "the file stays";
    EXPECT_EQ(EntriesIn(desktop.Home() + "/.local/share/Trash/files"), 0u)
        << "the file went to the trash";
    EXPECT_TRUE(TempDir::Exists(b));
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-delete.png");
}

} // namespace
