// Closing a session whose pane holds a merge, as a person does it: Ctrl+W, Yes to
// "File '…' has been changed. Do you want to save these changes?", then the pane's save
// dialog, which starts at the pane's own file; another name typed there gets the merged
// text and the pane's file stays as it was on disk.
#include "journeys/TextJourney.h"

namespace {

class SaveOnCloseJourney : public TextJourney
{
};

TEST_F(SaveOnCloseJourney, YesAsksWhereTheMergedFileGoes)
{
    // Line 15 differs.
    StartOnVersions(2, [this](const std::string& name, bool changed) {
        std::string text;
        for (int line = 1; line <= 20; ++line)
            text += "line " + std::to_string(line) + (changed && line == 15 ? " changed\n" : "\n");
        return HomeFile(name, text);
    });
    const std::string first = TempDir::ReadFile(desktop.Home() + "/first.txt");
    const std::string second = TempDir::ReadFile(desktop.Home() + "/second.txt");
    Press("ctrl+shift+n");
    Merge("alt+Right"); // the first file's line 15 into the second

    desktop.Keys({"ctrl+w"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question about the changes";
    desktop.Keys({"alt+y"});
    const bool dialog = desktop.WaitForDialog("Save Second File");
    EXPECT_TRUE(dialog) << "no save dialog; the program shows: " << desktop.ActiveTitle();
    if (dialog) {
        desktop.Keys({"ctrl+a"});
        desktop.Type("picked.txt");
        desktop.Keys({"Return"});
        EXPECT_TRUE(desktop.WaitForDialogGone("Save Second File"));
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] { return TempDir::ReadFile(desktop.Home() + "/picked.txt") == first; },
            std::chrono::seconds(20)))
            << "the merged file is not where it was saved";
    }
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(second, TempDir::ReadFile(desktop.Home() + "/second.txt"))
        << "the pane's file was written over";
    EXPECT_EQ(first, TempDir::ReadFile(desktop.Home() + "/first.txt"));
    if (HasFailure())
        Keep("save-on-close");
}

} // namespace
