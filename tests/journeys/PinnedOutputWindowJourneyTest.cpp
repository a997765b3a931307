// The Output Window slid out from the main window's bottom bar and pinned with its
// panel's pin: it docks as deep as it was out, not one text line tall, and the edge
// above its caption takes the pointer (the sizing cursor shows there) and moves with a
// drag, the pane growing by as much.
#include "journeys/PaneCaption.h"
#include "journeys/ScreenContrast.h"
#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// The pane's tab on the bottom bar, as fresh settings place it.
constexpr int kOutputTabX = 262, kOutputTabY = 788;
// Where the pane's caption is looked for: down a column of the panes' right half, above
// the bottom bar.
constexpr int kColumnX = 900, kColumnTop = 250, kColumnBottom = 780;
constexpr int kCaptionLeft = 220;
constexpr int kDragX = kColumnX, kDragBy = 150;
// The floating window's tabs stand this far above its lower edge.
constexpr int kTabsUp = 20;

class PinnedOutputWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        std::string first, second;
        for (int line = 1; line <= 40; ++line) {
            first += "line " + std::to_string(line) + "\n";
            second += (line == 5 ? "changed " : "line ") + std::to_string(line) + "\n";
        }
        TempDir::WriteFile(desktop.Home() + "/a.txt", first);
        TempDir::WriteFile(desktop.Home() + "/b.txt", second);
        ASSERT_TRUE(desktop.Start({desktop.Home() + "/a.txt", desktop.Home() + "/b.txt"}));
        WaitStatusSummary(desktop, "Block(s)diff");
    }

    // The top of the caption "Output Window" on the screen: the first run of the caption's
    // grey down the column whose left end reads so. None while it is not shown.
    std::optional<int> CaptionTop()
    {
        return PaneCaptionTop(desktop, kColumnX, kColumnTop, kColumnBottom, kCaptionLeft, "Output");
    }

    void MovePointer(int x, int y)
    {
        desktop.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    }

    // The row just above the caption where the pointer takes another cursor than on the
    // caption: the pane's edge. None when no row does.
    std::optional<int> EdgeAbove(int captionTop)
    {
        // The pane sets its cursor as the pointer comes: nothing else shows that.
        MovePointer(kDragX, captionTop + 3);
        desktop.WaitSettled();
        const std::string onCaption = desktop.PointerCursor();
        for (int y = captionTop - 1; y > captionTop - 14; --y) {
            MovePointer(kDragX, y);
            desktop.WaitSettled(); // as above
            if (desktop.PointerCursor() != onCaption)
                return y;
        }
        return std::nullopt;
    }

    // Slides the pane out from its bar and pins it: where its caption stands out and
    // pinned.
    void PinFromTheBar(std::optional<int>& out, std::optional<int>& pinned)
    {
        desktop.Click(kOutputTabX, kOutputTabY);
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the pane did not slide out";
        ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle().empty(); },
                                            std::chrono::seconds(10)));
        DesktopProgram::WaitFor([&] { return CaptionTop().has_value(); }, std::chrono::seconds(20));
        const DesktopProgram::Geometry panel = desktop.ActiveGeometry();
        out = CaptionTop();
        ASSERT_TRUE(out) << "no caption on the slid-out pane";

        // The pin, left of the close button at the caption's right end.
        constexpr int kButton = 14;
        desktop.Click(panel.x + panel.width - 2 * kButton + kButton / 2, *out + 5);
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the pane stays slid out";
        DesktopProgram::WaitFor([&] { return CaptionTop().has_value(); }, std::chrono::seconds(20));
        pinned = CaptionTop();
        ASSERT_TRUE(pinned) << "no caption on the pinned pane";
    }

    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/pinned-output-" + name + ".png");
    }

    DesktopProgram desktop;
};

TEST_F(PinnedOutputWindow, DocksAsDeepAsItWasOutAndItsEdgeDrags)
{
    std::optional<int> out, pinned;
    PinFromTheBar(out, pinned);
    if (HasFatalFailure())
        return;
    // Docked, it also takes the room of the bar it left, 24 pixels.
    EXPECT_LE(*pinned, *out + 30) << "pinned " << *pinned - *out << " pixels lower than it was out";

    const std::optional<int> edge = EdgeAbove(*pinned);
    ASSERT_TRUE(edge) << "no edge above the caption takes the pointer";
    desktop.Tool({"xdotool",
                  "mousemove",
                  std::to_string(kDragX),
                  std::to_string(*edge),
                  "mousedown",
                  "1",
                  "sleep",
                  "0.2",
                  "mousemove",
                  std::to_string(kDragX),
                  std::to_string(*edge - kDragBy / 2),
                  "sleep",
                  "0.2",
                  "mousemove",
                  std::to_string(kDragX),
                  std::to_string(*edge - kDragBy),
                  "sleep",
                  "0.2",
                  "mouseup",
                  "1"});
    DesktopProgram::WaitFor(
        [&] {
            const std::optional<int> top = CaptionTop();
            return top && *top != *pinned;
        },
        std::chrono::seconds(20));
    const std::optional<int> dragged = CaptionTop();
    ASSERT_TRUE(dragged) << "no caption after the drag";
    EXPECT_NEAR(*pinned - kDragBy, *dragged, 6) << "the edge did not follow the drag";
    if (HasFailure())
        Keep("dragged");
}

// Its caption dragged off the dock in a few quick strides, the pane floats in a window
// of its own that reads as clearly as it did docked, not dimmed as while it moved.
TEST_F(PinnedOutputWindow, DraggedOffItsDockItFloatsUndimmed)
{
    std::optional<int> out, pinned;
    PinFromTheBar(out, pinned);
    if (HasFatalFailure())
        return;
    const int y = *pinned + 5;
    desktop.Tool({"xdotool",
                  "mousemove",
                  "500",
                  std::to_string(y),
                  "mousedown",
                  "1",
                  "sleep",
                  "0.2",
                  "mousemove",
                  "520",
                  std::to_string(y - 50),
                  "sleep",
                  "0.2",
                  "mousemove",
                  "600",
                  std::to_string(y - 190),
                  "sleep",
                  "0.2",
                  "mousemove",
                  "620",
                  std::to_string(y - 210),
                  "sleep",
                  "0.3",
                  "mouseup",
                  "1"});
    ASSERT_TRUE(desktop.WaitForWindow("Output Window")) << "the pane does not float";
    // The tabs "1", "2" and "Remote Transfers" along the foot of the floating window, once
    // it is drawn.
    const DesktopProgram::Geometry floating = desktop.WindowInside("Output Window");
    const auto tabs = [&] {
        return desktop.Grab(floating.x + 4, floating.y + floating.height - kTabsUp, 240, 16);
    };
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return desktop.Colours(floating.x + 4, floating.y + floating.height - kTabsUp, 240, 16)
                       .size() > 2;
        },
        std::chrono::seconds(20)))
        << "the floating window shows no tabs";
    std::string colours;
    double contrast = 0;
    DesktopProgram::WaitFor([&] { return (contrast = DrawnContrast(tabs(), &colours)) >= 4.5; },
                            std::chrono::seconds(10));
    EXPECT_GE(contrast, 4.5) << "the floating window's tab reads " << colours;
    if (HasFailure())
        Keep("floated");
}

} // namespace
