// Two runs of the program on one settings folder, as two windows of one user's desktop
// run: both start on the same settings, each changes one, each quits in turn. The
// settings file keeps both changes, and the next run starts with both.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The value of key (as the file writes it, blanks escaped) in group; "<missing>" when
// the group holds no such key.
std::string StoredSetting(const std::string& file, const std::string& group, const std::string& key)
{
    std::istringstream lines(TempDir::ReadFile(file));
    bool inGroup = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '[')
            inGroup = line == "[" + group + "]";
        else if (inGroup && line.compare(0, key.size() + 1, key + "=") == 0)
            return line.substr(key.size() + 1);
    }
    return "<missing>";
}

TEST(SharedSettingsJourney, TwoRunsOnOneSettingsFolderKeepEachOthersChanges)
{
    DesktopProgram first;
    DesktopProgram second;
    ASSERT_TRUE(first.Ready());
    ASSERT_TRUE(second.Ready());
    const std::string shared = "XDG_DATA_HOME=" + first.DataHome();
    const std::string file = first.OwnFolder() + "/zdx.conf";

    ASSERT_TRUE(first.Start({}));
    ASSERT_TRUE(second.Start({}, {shared}));
    // The first hides line numbers and quits; the second, started before that, hides
    // the output window and quits after it.
    // No files are shown, so nothing shows the change: the keys are taken in their order.
    first.Keys({"ctrl+shift+l"});
    first.Keys({"ctrl+q"});
    ASSERT_EQ(first.WaitExit(), 0);
    ASSERT_EQ(StoredSetting(file, "Settings", "Show\\ Line\\ Numbers"), "false");
    second.Keys({"ctrl+shift+o"});
    second.Keys({"ctrl+q"});
    ASSERT_EQ(second.WaitExit(), 0);

    EXPECT_EQ(StoredSetting(file, "Settings", "Show\\ Line\\ Numbers"), "false")
        << TempDir::ReadFile(file);
    EXPECT_EQ(StoredSetting(file, "Layout", "Always\\ Display\\ Output\\ Window"), "false")
        << TempDir::ReadFile(file);
}

} // namespace
