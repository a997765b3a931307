// A smart binary comparison of files above 2 GiB (a sparse pair of 3 GiB) as a person
// starts it: no question of a long comparison is asked of a comparison that would not be
// made, and the output window says why and what compares them instead.
#include "journeys/CopiedOutputWindow.h"
#include "support/DesktopProgram.h"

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
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a question was asked";
    const std::string output = CopiedOutputWindow(desktop);
    desktop.Keys({"Escape"});
    EXPECT_NE(output.find(first + " has 3221225472 bytes: the smart binary comparison takes "
                                  "files of up to 2147483645 bytes. The fast binary comparison "
                                  "(Mode > Binary (fast) Compare) compares files of any size."),
              std::string::npos)
        << output;
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}
