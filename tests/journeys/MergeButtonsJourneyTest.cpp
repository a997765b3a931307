// The merge buttons in the link panes between the text panes as a person sees them
// after making the main window larger (as dragging its corner does): each link pane
// shows its buttons at its middle at once, in 2-way and 3-way sessions.
#include "journeys/TextJourney.h"

namespace {

constexpr Rgb kLinkBack{0x2F, 0x2E, 0x2A}; // the default theme's link pane
constexpr Rgb kButtonBlue{0x2D, 0x6E, 0xC8};

struct LinkedPanes
{
    const char* name;
    size_t count;
};

class MergeButtonsJourney : public TextJourney, public ::testing::WithParamInterface<LinkedPanes>
{
protected:
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 80; ++line)
            text += (changed && line == 5 ? "changed " : "line ") + std::to_string(line) + "\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    // How far the middle of the buttons' blue stands from the middle of the link pane
    // left of pane (from 1); a large number when either is not found.
    int ButtonsOffMiddle(size_t pane)
    {
        const ScreenPicture picture(desktop);
        const int x = screen.PaneLeft(pane) - 8;
        int top = -1, bottom = -1, blueTop = -1, blueBottom = -1;
        for (int y = 0; y < picture.Height(); ++y) {
            const Rgb c = picture.At(x, y);
            if (c == kLinkBack || c == kButtonBlue) {
                top = top < 0 ? y : top;
                bottom = y;
            }
            if (c == kButtonBlue) {
                blueTop = blueTop < 0 ? y : blueTop;
                blueBottom = y;
            }
        }
        if (top < 0 || blueTop < 0)
            return 1 << 20;
        return std::abs((blueTop + blueBottom) / 2 - (top + bottom) / 2);
    }
};

TEST_P(MergeButtonsJourney, TheButtonsStandAtTheLinkPanesMiddleAfterTheWindowGrows)
{
    std::vector<std::string> files = {File("first.txt", false), File("second.txt", true)};
    if (GetParam().count == 3)
        files.push_back(File("third.txt", false));
    // The buttons are shown enabled, in blue, on the current difference.
    desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
    StartOn(files, GetParam().count, 1);
    for (size_t pane = 1; pane < GetParam().count; ++pane)
        ASSERT_LE(ButtonsOffMiddle(pane), 6) << "before, link pane " << pane;

    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
    desktop.Tool({"xdotool", "getactivewindow", "windowsize", std::to_string(window.width + 200),
                  std::to_string(window.height + 150)});
    DesktopProgram::WaitFor([&] { return desktop.ActiveGeometry().height > window.height; },
                            std::chrono::seconds(20));
    ASSERT_GT(desktop.ActiveGeometry().height, window.height) << "the window did not grow";
    // The panes, and the link panes' buttons, are laid out again for the new size: the
    // buttons stand in the middle in two pictures running, past the layout's passes.
    int inMiddle = 0;
    DesktopProgram::WaitFor(
        [&] {
            bool middle = screen.Relocate(ScreenPicture(desktop), GetParam().count);
            for (size_t pane = 1; middle && pane < GetParam().count; ++pane)
                middle = ButtonsOffMiddle(pane) <= 6;
            inMiddle = middle ? inMiddle + 1 : 0;
            return inMiddle >= 2;
        },
        std::chrono::seconds(20));
    ASSERT_TRUE(screen.Relocate(ScreenPicture(desktop), GetParam().count));
    for (size_t pane = 1; pane < GetParam().count; ++pane)
        EXPECT_LE(ButtonsOffMiddle(pane), 6) << "link pane " << pane;
    if (HasFailure())
        Keep(std::string("buttons-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Sessions, MergeButtonsJourney,
                         ::testing::Values(LinkedPanes{"TwoWay", 2}, LinkedPanes{"ThreeWay", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
