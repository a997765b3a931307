// The Merge menu's block merges as a person uses them: lines clicked in the panes,
// Line Mode Merge checked or not, the menu item chosen, the merged file saved. What
// the merge did to its target is read back as GNU diff's hunks against the target's
// first contents; the source file stays as it was.
#include "SessionCommandFixture.h"

#include "platform/Process.h"
#include "textcompare/CTextModes.h"

namespace {

const char kFirst[] = "alpha\nB one\nB two\nomega\n";
const char kSecond[] = "alpha\nb one\nb two\nomega\n";

class MergeCommands : public SessionCommands
{
protected:
    // GNU diff's normal output from the first contents to the file as it is now.
    std::vector<std::string> HunksSince(const std::string& first, const std::string& path)
    {
        const std::string before = files.File("before.txt");
        TempDir::WriteFile(before, first);
        return zdPlatform::RunProcess({"/usr/bin/diff", before, path}).out;
    }
};

using Hunks = std::vector<std::string>;

struct LineMerge
{
    const char* what;
    int mode;
    bool lineMode;
    int sourcePane; // clicked first
    int sourceRow;
    int targetPane; // clicked next
    int targetRow;
    int command;
    Hunks target; // the target file against its first contents
};

// 2-way: pane 1 holds kFirst, pane 2 kSecond. 3-way: kSecond, kSecond, kFirst, so
// only the pair of panes 2 and 3 differs.
const LineMerge kLineMerges[] = {
    {"the whole block without line mode",
     3,
     false,
     1,
     1,
     2,
     1,
     30111,
     {"2,3c2,3", "< b one", "< b two", "---", "> B one", "> B two"}},
    {"the whole block, second to first",
     3,
     false,
     2,
     2,
     1,
     2,
     30112,
     {"2,3c2,3", "< B one", "< B two", "---", "> b one", "> b two"}},
    {"one line replaces the clicked line",
     3,
     true,
     1,
     2,
     2,
     1,
     30111,
     {"2c2", "< b one", "---", "> B two"}},
    {"one line before the clicked line", 3, true, 1, 1, 2, 2, 30115, {"2a3", "> B one"}},
    {"one line after the clicked line", 3, true, 1, 2, 2, 1, 30116, {"2a3", "> B two"}},
    {"second to first, replacing",
     3,
     true,
     2,
     1,
     1,
     2,
     30112,
     {"3c3", "< B two", "---", "> b one"}},
    {"second to first, before", 3, true, 2, 2, 1, 1, 30117, {"1a2", "> b two"}},
    {"second to first, after", 3, true, 2, 1, 1, 2, 30118, {"3a4", "> b one"}},
    {"3-way, third to second, one line",
     4,
     true,
     3,
     2,
     2,
     1,
     30114,
     {"2c2", "< b one", "---", "> B two"}},
    {"3-way, second to third, one line",
     4,
     true,
     2,
     1,
     3,
     2,
     30113,
     {"3c3", "< B two", "---", "> b one"}},
    {"3-way, the pair's whole block",
     4,
     false,
     3,
     1,
     2,
     1,
     30114,
     {"2,3c2,3", "< b one", "< b two", "---", "> B one", "> B two"}},
    {"3-way, first to second acts on the clicked pair",
     4,
     true,
     2,
     1,
     3,
     1,
     30111,
     {"2c2", "< B one", "---", "> b one"}},
};

TEST_F(MergeCommands, LineModeMergesTheClickedLinesAndOtherwiseTheWholeBlock)
{
    for (const LineMerge& c : kLineMerges) {
        SCOPED_TRACE(c.what);
        paths.clear();
        const std::vector<std::string> contents =
            c.mode == 3 ? std::vector<std::string>{kFirst, kSecond}
                        : std::vector<std::string>{kSecond, kSecond, kFirst};
        zdxSessionPage& page = Open(c.mode, contents);
        Checked(30110, c.lineMode);
        ASSERT_EQ(CheckMark(30110), c.lineMode);
        LeftClick(page.PaneView(c.sourcePane), c.sourceRow);
        LeftClick(page.PaneView(c.targetPane), c.targetRow);
        ASSERT_TRUE(Enabled(c.command));
        Command(c.command);
        ASSERT_TRUE(Finished(page));
        ASSERT_TRUE(Enabled(30007)) << "nothing was merged";
        SaveChanges(page);
        EXPECT_EQ(HunksSince(contents[c.targetPane - 1], paths[c.targetPane - 1]), c.target);
        for (size_t pane = 1; pane <= contents.size(); ++pane)
            if (static_cast<int>(pane) != c.targetPane)
                EXPECT_EQ(TempDir::ReadFile(paths[pane - 1]), contents[pane - 1]) << pane;
        Checked(30110, false);
    }
}

} // namespace
