// The text panes after the window changed size as a person changes it: dragged larger,
// maximised and restored, the layout switched and back, the Output Window hidden.
// Each time every pane's rows reach down to the same distance from the window's
// bottom as in a window that started so, and the difference map's box holds as many
// rows as the panes show. 2-way and 3-way alike.
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "journeys/TextJourney.h"
#include "journeys/WindowRect.h"

#include <functional>

namespace {

struct Change
{
    const char* name;
    size_t files;
    // Changes the window as a person does; the Output Window's strip stays under the
    // panes, so their rows end as far above the window's bottom as at the start.
    std::function<void(DesktopProgram&)> make;
};

class TextPanesFill : public TextJourney
{
protected:
    // 200 lines, one of them changed in the second file.
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 200; ++line)
            text += "line " + std::to_string(line) + (changed && line == 15 ? " changed\n" : "\n");
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    void Start()
    {
        std::vector<std::string> paths{File("first.h", false), File("second.h", true)};
        if (files == 3)
            paths.push_back(File("third.h", false));
        StartOn(paths, files, 0);
    }

    // How far below each pane's last row the window's inside ends.
    std::vector<int> Gaps()
    {
        const ScreenPicture picture(desktop);
        EXPECT_TRUE(screen.Relocate(picture, files)) << "the panes are not found";
        const WindowRect window = WindowRectOf(desktop, FirstWindowId(desktop));
        std::vector<int> gaps;
        for (size_t pane = 0; pane < screen.Panes(); ++pane)
            gaps.push_back(window.y + window.height - screen.PaneBottom(pane));
        return gaps;
    }

    // The whole rows the first pane shows against the rows the red box of the map strip
    // left of it covers: those and the part of a row below them.
    void ExpectMapBoxHoldsTheRows()
    {
        const ScreenPicture picture(desktop);
        ASSERT_TRUE(screen.Relocate(picture, files));
        const int top = screen.RowY(0) - screen.Pitch() / 2;
        const int whole = (screen.PaneBottom(0) - top) / screen.Pitch();
        const int x = screen.PaneLeft(0) - kMapStripWidth / 2;
        int first = -1, last = -1;
        for (int y = 0; y < picture.Height(); ++y)
            if (picture.At(x, y) == Rgb{255, 0, 0}) {
                first = first < 0 ? y : first;
                last = y;
            }
        ASSERT_GE(first, 0) << "no box on the map";
        // The strip gives each row three pixels.
        EXPECT_EQ(whole + 1, (last - first + 1) / 3) << "the box covers other rows than shown";
    }

    void Resize(const char* width, const char* height)
    {
        desktop.Tool({"xdotool", "windowsize", FirstWindowId(desktop), width, height});
        // The panes are laid out again; no word or count tells when that is done.
        ASSERT_TRUE(desktop.WaitSettled());
    }

    static constexpr int kMapStripWidth = 28;
    size_t files = 2;
};

class TextPanesFillJourney : public TextPanesFill, public ::testing::WithParamInterface<Change>
{
protected:
    void SetUp() override
    {
        TextPanesFill::SetUp();
        files = GetParam().files;
    }
};

void Drag(DesktopProgram& desktop)
{
    desktop.Tool({"xdotool", "windowsize", FirstWindowId(desktop), "1200", "860"});
}

void Maximise(DesktopProgram& desktop)
{
    const WindowRect window = WindowRectOf(desktop, FirstWindowId(desktop));
    // The window manager's title bar.
    desktop.DoubleClick(window.CentreX(), window.y - 8);
}

TEST_P(TextPanesFillJourney, ThePanesFillTheWindowAfterItChanged)
{
    Start();
    const std::vector<int> started = Gaps();
    ASSERT_EQ(files, started.size());
    GetParam().make(desktop);
    // The panes are laid out again; no word or count tells when that is done.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(started, Gaps()) << "the panes end elsewhere than in a window started so";
    ExpectMapBoxHoldsTheRows();
    if (HasFailure())
        Keep(std::string("fill-") + GetParam().name);
}

const Change kChanges[] = {
    {"Dragged2", 2, Drag},
    {"Dragged3", 3, Drag},
    {"Maximised2", 2, Maximise},
    {"Maximised3", 3, Maximise},
    {"MaximisedAndRestored2", 2,
     [](DesktopProgram& d) {
         Maximise(d);
         ASSERT_TRUE(d.WaitSettled()); // laid out again, as above
         Maximise(d);
     }},
    // Stacked and side by side again.
    {"LayoutSwitched2", 2,
     [](DesktopProgram& d) {
         d.Keys({"ctrl+h", "ctrl+i"});
     }},
    {"LayoutSwitched3", 3,
     [](DesktopProgram& d) {
         d.Keys({"ctrl+h", "ctrl+i"});
     }},
};

INSTANTIATE_TEST_SUITE_P(Window, TextPanesFillJourney, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The Output Window hidden gives its strip to the panes: they end where they end in a
// window that starts with it hidden.
TEST_F(TextPanesFill, HidingTheOutputWindowGivesThePanesItsRoom)
{
    Start();
    Press("ctrl+shift+o");
    const std::vector<int> hidden = Gaps();
    Press("ctrl+q");
    ASSERT_EQ(0, desktop.WaitExit());
    Start();
    EXPECT_EQ(Gaps(), hidden) << "the panes end elsewhere than in a window started so";
    if (HasFailure())
        Keep("fill-output-hidden");
}

// Maximise First Pane at one size of the window, then a resize: the pane has the share
// it gets when maximised at the new size.
TEST_F(TextPanesFill, AMaximisedPaneKeepsItsShareThroughAResize)
{
    Start();
    // The tool's place in the window, read while its label is not yet on the checked
    // tool's ground, where it reads less well.
    int toolX = -1, toolY = -1;
    const auto maximiseFirst = [this, &toolX, &toolY] {
        const DesktopProgram::Geometry window = desktop.ActiveGeometry();
        if (toolX < 0) {
            const std::vector<ScreenWord> words =
                ReadScreenWords(desktop, window.x, window.y, window.width, 110);
            const ScreenWord* tool = FindWord(words, "First");
            ASSERT_TRUE(tool) << "no Maximize First Pane";
            toolX = tool->CentreX() - window.x;
            toolY = tool->CentreY() - window.y;
        }
        desktop.Click(window.x + toolX, window.y + toolY);
        ASSERT_TRUE(desktop.WaitSettled()); // laid out again, as above
        ASSERT_TRUE(screen.Relocate(ScreenPicture(desktop), files));
    };
    Resize("1300", "860");
    maximiseFirst();
    // The window may move as it grows: the first pane's width and the strip after it.
    const int first = screen.PaneLeft(1) - screen.PaneLeft(0);
    maximiseFirst(); // even again
    Resize("1400", "880");
    maximiseFirst();
    Resize("1300", "860");
    ASSERT_TRUE(screen.Relocate(ScreenPicture(desktop), files));
    EXPECT_EQ(first, screen.PaneLeft(1) - screen.PaneLeft(0)) << "the first pane has another width";
    if (HasFailure())
        Keep("fill-maximised-pane");
}

} // namespace
