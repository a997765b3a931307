// A text comparison refreshed (Ctrl+R) after another program changed one of its files,
// with "Show Message if file is changed outside" off: the refresh asks "File changed,
// reload file?" about that file first, and Yes shows it as it is on disk now.
#include "journeys/TextJourney.h"

#include <sys/stat.h>
#include <sys/time.h>

namespace {

class RefreshChangedFileJourney : public TextJourney
{
};

TEST_F(RefreshChangedFileJourney, RefreshAsksBeforeReloadingAChangedFile)
{
    desktop.PresetSettings("Show\\ Message\\ if\\ file\\ is\\ changed\\ outside=false\n");
    StartOnVersions(2, [this](const std::string& name, bool) {
        std::string text;
        for (int line = 1; line <= 20; ++line)
            text += "line " + std::to_string(line) + "\n";
        return HomeFile(name, text);
    });
    ASSERT_FALSE(IsDifferenceBack(Panes()[0][14].back));
    // Another program writes line 15 anew, a minute later than the file's time.
    const std::string first = desktop.Home() + "/first.txt";
    std::string text = TempDir::ReadFile(first);
    text.replace(text.find("line 15\n"), 8, "line fifteen\n");
    TempDir::WriteFile(first, text);
    struct stat st
    {
    };
    ASSERT_EQ(0, ::stat(first.c_str(), &st));
    const struct timeval times[2] = {{st.st_mtime + 60, 0}, {st.st_mtime + 60, 0}};
    ASSERT_EQ(0, ::utimes(first.c_str(), times));

    desktop.Keys({"ctrl+r"});
    const bool asked = desktop.WaitForDialog("File changed, reload file?");
    EXPECT_TRUE(asked) << "no question before the reload: " << desktop.ActiveTitle();
    if (asked) {
        desktop.Keys({"alt+y"});
        EXPECT_TRUE(desktop.WaitForDialogGone("File changed, reload file?"));
    }
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(IsDifferenceBack(Panes()[0][14].back)) << "line 15 is not shown changed";
    if (HasFailure())
        Keep("refresh-changed-file");
}

} // namespace
