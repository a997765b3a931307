// Flip Frames as a person uses it: in a 3-way session clicks on two panes, then the
// Window menu's item; the two panes clicked trade their files, the third keeps its
// own. A binary session's two files trade panes.
#include "SessionCommandFixture.h"

#include "textcompare/CTextModes.h"
#include "textview/model/RowContent.h"

namespace {

const std::vector<std::string> kFiles = {"alpha\nfirst\n", "alpha\nsecond\n", "alpha\nthird\n"};

class FlipFrames : public SessionCommands
{
protected:
    // Which written file each pane holds now (0-based), read from its path and the
    // second row the pane shows.
    std::vector<int> FilesShown(zdxSessionPage& page)
    {
        std::vector<int> shown;
        for (int pane = 1; pane <= 3; ++pane) {
            const std::string path = page.PaneSession(pane).path.ToStdString();
            const auto file = std::find(paths.begin(), paths.end(), path) - paths.begin();
            const textview::RowContent row = textview::ReadFileRow(
                *page.TextController(), nullptr, pane, 1, false, textview::RowOptions());
            const std::string text = wxString(row.source).ToStdString();
            EXPECT_NE(kFiles[file].find(text), std::string::npos) << "pane " << pane;
            shown.push_back(static_cast<int>(file));
        }
        return shown;
    }
};

TEST_F(FlipFrames, TheLastTwoPanesClickedTradeTheirFiles)
{
    const struct
    {
        const char* what;
        std::vector<int> clicked;
        bool enabled;
        std::vector<int> after;
    } cases[] = {
        {"no click since the files were compared", {}, false, {0, 1, 2}},
        {"pane 3 then pane 1", {3, 1}, true, {2, 1, 0}},
        {"pane 2 then pane 3", {2, 3}, true, {0, 2, 1}},
        {"pane 2 alone: the first pane was active", {2}, true, {1, 0, 2}},
        {"pane 1 then pane 3 then pane 2", {1, 3, 2}, true, {0, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        paths.clear();
        frame->CloseAllButFirstSession();
        Command(30068); // a fresh window: no pane clicked yet
        Command(30056);
        zdxSessionPage& page = Open(4, kFiles);
        for (int pane : c.clicked)
            LeftClick(page.PaneView(pane), 1);
        EXPECT_EQ(Enabled(30139), c.enabled);
        Command(30139);
        ASSERT_TRUE(Finished(page));
        EXPECT_EQ(FilesShown(page), c.after);
    }
}

TEST_F(FlipFrames, ABinarySessionsFilesTradePanesAndBackAgain)
{
    zdxSessionPage& page = Open(5, {std::string(64, 'a'), std::string(64, 'b')});
    ASSERT_TRUE(Enabled(30139));
    Command(30139);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.BinaryFileName(1).ToStdString(), paths[1]);
    EXPECT_EQ(page.BinaryFileName(2).ToStdString(), paths[0]);
    Command(30139);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(page.BinaryFileName(1).ToStdString(), paths[0]);
    EXPECT_EQ(page.BinaryFileName(2).ToStdString(), paths[1]);
}

TEST_F(FlipFrames, WithoutASessionNothingHappensAndNothingIsSaid)
{
    frame->CloseAllButFirstSession();
    Command(30068);
    ASSERT_EQ(frame->ActiveSessionPage(), nullptr);
    EXPECT_FALSE(Enabled(30139));
    Command(30139);
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
