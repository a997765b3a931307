// A synchronisation into a folder whose disk has too little room, as a person starts it:
// the refusal names the mount point of the target's own disk (a tmpfs at /dev/shm here,
// not the root file system) in a sentence, and nothing is written.
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

TEST(SyncSpaceJourney, ATargetWithoutRoomIsNamedByItsMountPoint)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    struct statvfs room;
    if (::statvfs("/dev/shm", &room) != 0)
        GTEST_SKIP() << "no /dev/shm on this machine";
    TempDir right("/dev/shm");
    const std::string left = desktop.Home() + "/L";
    ASSERT_EQ(::mkdir(left.c_str(), 0700), 0);
    // Sparse: a gigabyte more than the target's disk holds, and nothing on the source's.
    const off_t size = static_cast<off_t>(room.f_bavail * room.f_frsize) + (off_t{1} << 30);
    const int fd = ::open((left + "/big.img").c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);

    ASSERT_TRUE(desktop.Start({"-s", left, right.Path()})) << desktop.Output();
    desktop.Click(kRuleListX, kRuleListY);
    ASSERT_TRUE(desktop.ChooseMenuItem({"Return"})) << "no list of rule sets"; // the first
    desktop.Click(kStartSyncX, kStartSyncY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no refusal";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the refusal does not take the keys";
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    const auto read = [&] {
        std::string text = DialogText(desktop, box.x, box.y - 19, box.width, box.height, 6);
        text.erase(
            std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }),
            text.end());
        return text;
    };
    std::string said;
    WaitUntilReads(read, "FolderSynchronization:", said);
    EXPECT_NE(said.find("notenoughmemoryondisk/dev/shmtoexecuteFolderSynchronization:"),
              std::string::npos)
        << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays";
    EXPECT_TRUE(TempDir::Names(right.Path()).empty()) << "something was written";
}
