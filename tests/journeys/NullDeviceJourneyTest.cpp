// The null device named on the command line beside a text file opens as an empty
// file in the window, by its name or through a link: no box, and the status bar
// counts every line of the text as a difference.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(NullDeviceJourney, TheNullDeviceIsAnEmptyFileBesideAText)
{
    for (bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "through a link" : "by its name");
        DesktopProgram desktop;
        ASSERT_TRUE(desktop.Ready());
        const std::string text = desktop.Home() + "/t.txt";
        TempDir::WriteFile(text, "one\ntwo\n");
        std::string null = "/dev/null";
        if (throughLink) {
            null = desktop.Home() + "/nothing";
            ASSERT_EQ(::symlink("/dev/null", null.c_str()), 0);
        }
        ASSERT_TRUE(desktop.Start({text, null}));
        // A box would come before the result is shown.
        WaitStatusSummary(desktop, "Line(s)diff");
        EXPECT_EQ(desktop.WindowCount(), 1u) << "a box: " << desktop.ActiveTitle();
        const std::string status = ScreenText(desktop, 600, 800, 700, 60);
        std::string packed; // the reading's spaces are not to be trusted
        for (char c : status)
            if (c != ' ' && c != '\n')
                packed += c;
        EXPECT_NE(packed.find("1Block(s)diff2:0Line(s)diff"), std::string::npos) << status;
    }
}

} // namespace
