// A smart binary comparison of files above 2 GiB (a sparse pair of 3 GiB) as a person
// starts it: no question of a long comparison is asked of a comparison that would not be
// made; a box says why and what compares them instead, and the output window keeps it.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

TEST(LargeSmartBinaryJourney, FilesAboveTwoGiBAreRefusedWithTheReason)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/first.img";
    const std::string second = desktop.Home() + "/second.img";
    for (const std::string& path : {first, second}) {
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
        ::close(fd);
    }
    ASSERT_TRUE(desktop.Start({"-x", first, second})) << desktop.Output();
    const std::string reason = first + " has 3221225472 bytes: the smart binary comparison takes "
                                       "files of up to 2147483645 bytes. The fast binary "
                                       "comparison (Mode > Binary (fast) Compare) compares files "
                                       "of any size.";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the reason is not shown";
    std::string said;
    WaitUntilReads([&] { return FrontBoxText(desktop); }, "Binary (fast) Compare", said);
    for (const char* part : {"3221225472 bytes", "2147483645 bytes", "Binary (fast) Compare"})
        EXPECT_NE(said.find(part), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays open";
    const std::string output = CopiedOutputWindow(desktop);
    desktop.Keys({"Escape"});
    EXPECT_NE(output.find(reason), std::string::npos) << output;
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}
