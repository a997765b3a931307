// The status bar of the smallest main window read as a person reads it: beside a long
// summary of a 3-way Smart folder comparison the first field still says "Complete"
// whole, and a binary comparison's current difference shows its offsets and length
// whole.
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

class StatusFieldsWholeJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // Waits until the status bar shows every word of words, each whole; false with what
    // it showed in read.
    bool ShowsWhole(const std::vector<std::string>& words, std::string& read)
    {
        return DesktopProgram::WaitFor(
            [&] {
                const std::vector<ScreenWord> shown = StatusWords(desktop);
                read = ScreenText(shown);
                for (const std::string& word : words)
                    if (!FindWord(shown, word))
                        return false;
                return true;
            },
            std::chrono::seconds(20));
    }

    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/status-fields-" + name + ".png");
    }

    DesktopProgram desktop;
};

TEST_F(StatusFieldsWholeJourney, TheFirstFieldSaysCompleteBesideALongSummary)
{
    std::vector<std::string> args{"-w", "-dms", "-r"};
    for (const char* side : {"left", "middle", "right"}) {
        const std::string folder = desktop.Home() + "/" + side;
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        TempDir::WriteFile(folder + "/notes.txt", std::string(side) + " notes\n");
        TempDir::WriteFile(folder + "/same.txt", "the same\n");
        args.push_back(folder);
    }
    ASSERT_TRUE(desktop.Start(args)) << desktop.Output();
    std::string read;
    EXPECT_TRUE(ShowsWhole({"Complete", "Smart"}, read)) << read;
    if (HasFailure())
        Keep("complete");
}

TEST_F(StatusFieldsWholeJourney, ABinaryDifferenceShowsItsOffsetsAndLengthWhole)
{
    std::string bytes;
    for (int i = 0; i < 512 * 1024; ++i)
        bytes += static_cast<char>(i & 0xFF);
    const std::string first = desktop.Home() + "/first.bin";
    const std::string second = desktop.Home() + "/second.bin";
    TempDir::WriteFile(first, bytes);
    bytes.replace(0x7FFFD, 3, "xyz");
    TempDir::WriteFile(second, bytes);
    ASSERT_TRUE(desktop.Start({"-p", first, second})) << desktop.Output();
    std::string compared; // the status bar counts the differing bytes once compared
    WaitForStatusWords(desktop, "diff", compared);
    desktop.Keys({"ctrl+shift+n"}); // Edit > Go To Next Difference
    std::string read;
    EXPECT_TRUE(ShowsWhole({"Offset:", "Length:", "3/3"}, read)) << read;
    if (HasFailure())
        Keep("binary");
}

} // namespace
