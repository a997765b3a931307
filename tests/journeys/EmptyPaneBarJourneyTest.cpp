// A text comparison with one side missing, in both pane layouts, or with a side closed
// with its header's Close tool: the horizontal bar of a pane that shows no file's lines
// has nothing to scroll, so its thumb fills it as the bars of the other panes are
// filled, instead of standing at its start as if the long bar of the pane beside it
// ran on into it.
#include "support/DesktopProgram.h"
#include "support/ScreenImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The knob colour of the default theme's scroll bars.
bool IsKnob(unsigned long rgb)
{
    constexpr unsigned long kKnob = 0x595751;
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((rgb >> shift) & 0xff) -
                     static_cast<int>((kKnob >> shift) & 0xff)) > 12)
            return false;
    return true;
}

// A thumb seen on the screen: its first and last column and the rows it spans.
struct Thumb
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Width() const { return right - left + 1; }
};

// The thumbs of the window's horizontal bars: runs of knob pixels at least 20 wide, the
// runs of neighbouring rows that overlap taken as one thumb.
std::vector<Thumb> Thumbs(const ScreenImage& image)
{
    std::vector<Thumb> thumbs;
    for (int y = image.Y(); y < image.Y() + image.Height(); ++y) {
        int x = image.X();
        while (x < image.X() + image.Width()) {
            if (!IsKnob(image.At(x, y))) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < image.X() + image.Width() && IsKnob(image.At(x, y)))
                ++x;
            if (x - from < 20)
                continue;
            const auto same = std::find_if(thumbs.begin(), thumbs.end(), [&](const Thumb& t) {
                return t.bottom >= y - 1 && t.left < x && from <= t.right;
            });
            if (same == thumbs.end()) {
                thumbs.push_back({from, x - 1, y, y});
            } else {
                same->left = std::min(same->left, from);
                same->right = std::max(same->right, x - 1);
                same->bottom = y;
            }
        }
    }
    // Only the bars' thumbs: a few pixels high, not the hairlines of the panes' edges.
    thumbs.erase(std::remove_if(thumbs.begin(), thumbs.end(),
                                [](const Thumb& t) {
                                    const int height = t.bottom - t.top + 1;
                                    return height < 4 || height > 20;
                                }),
                 thumbs.end());
    return thumbs;
}

struct MissingSide
{
    const char* name;
    std::vector<std::string> options; // before the files
    int files;                        // how many of the panes get one
    size_t panes;
    bool closeFirst = false; // the first pane's file closed with its header's Close tool
};

class EmptyPaneBarJourney : public ::testing::TestWithParam<MissingSide>
{
};

TEST_P(EmptyPaneBarJourney, EveryBarStaysInItsOwnPane)
{
    const MissingSide& side = GetParam();
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::vector<std::string> args = side.options;
    std::string line;
    for (int word = 0; word < 80; ++word)
        line += "word ";
    for (int file = 1; file <= side.files; ++file) {
        std::string text;
        for (int row = 1; row <= 40; ++row)
            text +=
                "file " + std::to_string(file) + " line " + std::to_string(row) + " " + line + "\n";
        const std::string path = desktop.Home() + "/long " + std::to_string(file) + ".txt";
        TempDir::WriteFile(path, text);
        args.push_back(path);
    }
    ASSERT_TRUE(desktop.Start(args)) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    if (side.closeFirst) {
        constexpr int kFirstCloseToolX = 608, kFirstCloseToolY = 237;
        desktop.Click(kFirstCloseToolX, kFirstCloseToolY);
        ASSERT_TRUE(desktop.WaitSettled());
    }
    // Nothing to scroll in any pane: every thumb fills its bar, which spans its pane,
    // a share of the window less its side tabs and maps. The bars are filled in as the
    // panes learn their widths: the first pictures may show them half done.
    const bool stacked = side.options.front() == std::string("-horz");
    const int window = desktop.ActiveGeometry().width;
    const int bar = (window - 100) / (stacked ? 1 : static_cast<int>(side.panes));
    std::vector<Thumb> thumbs;
    const auto filled = [&] {
        thumbs = Thumbs(desktop.GrabActiveWindow());
        return thumbs.size() == side.panes &&
               std::all_of(thumbs.begin(), thumbs.end(),
                           [&](const Thumb& t) { return t.Width() * 10 > bar * 8; });
    };
    EXPECT_TRUE(DesktopProgram::WaitFor(filled, std::chrono::seconds(20))) << [&] {
        std::string seen = std::to_string(thumbs.size()) + " thumbs in bars of " +
                           std::to_string(bar) + " pixels:";
        for (const Thumb& thumb : thumbs)
            seen += " " + std::to_string(thumb.Width()) + " pixels at x " +
                    std::to_string(thumb.left) + ", y " + std::to_string(thumb.top) + ";";
        return seen;
    }();
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/empty-pane-bar-" + side.name + ".png");
}

const MissingSide kMissingSides[] = {
    {"side_by_side_second", {"-vert"}, 1, 2},
    {"stacked_second", {"-horz"}, 1, 2},
    {"side_by_side_third", {"-vert", "-3"}, 2, 3},
    {"stacked_third", {"-horz", "-3"}, 2, 3},
    {"side_by_side_first_closed", {"-vert"}, 2, 2, true},
};

INSTANTIATE_TEST_SUITE_P(Layouts, EmptyPaneBarJourney, ::testing::ValuesIn(kMissingSides),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
