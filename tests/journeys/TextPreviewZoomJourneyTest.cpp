// A text comparison's Print Preview of long lines, as the toolbar opens it and at the
// zooms its Zoom In button steps to: every printed line of a wrapped row carries text.
// A row laid out on more lines than the zoom draws it on would leave a line holding
// only its continuation mark, a dot under the line number.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kTextPreviewToolX = 452, kTextPreviewToolY = 168;
constexpr int kTextZoomInX = 536, kTextZoomButtonY = 179;
// A row across the preview that the page crosses at every zoom, and the canvas's rows
// below the preview's tools and above its status line.
constexpr int kTextPageCrossingY = 480, kTextCanvasTop = 206, kTextCanvasBottom = 745;

bool TextPreviewInk(const ScreenImage& image, int x, int y)
{
    const unsigned long rgb = image.At(x, y);
    return ((rgb >> 16) & 0xff) + ((rgb >> 8) & 0xff) + (rgb & 0xff) < 3 * 215;
}

// The page's paper across the crossing row, from its first white to its last (the
// canvas around it is grey).
std::pair<int, int> TextPagePaper(DesktopProgram& desktop)
{
    const ScreenImage band = desktop.Grab(0, kTextPageCrossingY, 1400, 1);
    std::pair<int, int> paper{-1, -1};
    for (int x = band.X(); x < band.X() + band.Width(); ++x)
        if (band.At(x, kTextPageCrossingY) == 0xffffff) {
            paper.first = paper.first < 0 ? x : paper.first;
            paper.second = x;
        }
    return paper;
}

// Printed lines on the paper that hold only a mark a few pixels wide.
int LinesOfAMarkOnly(DesktopProgram& desktop)
{
    const std::pair<int, int> paper = TextPagePaper(desktop);
    if (paper.first < 0)
        return -1;
    const int left = paper.first + 2, right = std::min(paper.second - 2, 1395);
    const ScreenImage page =
        desktop.Grab(left, kTextCanvasTop, right - left, kTextCanvasBottom - kTextCanvasTop);
    int lone = 0;
    int first = -1, last = -1;
    bool open = false;
    for (int y = page.Y(); y < page.Y() + page.Height(); ++y) {
        int from = -1, to = -1;
        for (int x = page.X(); x < page.X() + page.Width(); ++x)
            if (TextPreviewInk(page, x, y)) {
                from = from < 0 ? x : from;
                to = x;
            }
        if (from >= 0) {
            first = open ? std::min(first, from) : from;
            last = open ? std::max(last, to) : to;
            open = true;
        } else if (open) {
            lone += last - first < 6 ? 1 : 0;
            open = false;
        }
    }
    return lone;
}

// Words of lengths that wrap once, or not, depending on how the zoom rounds the font.
std::string TextPreviewLines(bool changed)
{
    const char* words[] = {"alpha", "beta", "gamma", "delta", "epsilon"};
    std::string text;
    unsigned value = 3;
    for (int line = 0; line < 40; ++line) {
        std::string row = "line " + std::to_string(line);
        const size_t length = 60 + static_cast<size_t>(line) * 3 % 40;
        while (row.size() < length) {
            value = value * 1103515245u + 12345u;
            row += std::string(" ") + words[(value >> 16) % 5] + std::to_string(line);
        }
        if (changed && line == 10)
            row += " changed";
        text += row + "\n";
    }
    return text;
}

TEST(TextPreviewZoomJourney, EveryPrintedLineOfAWrappedRowHoldsTextAtEveryZoom)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left.txt";
    const std::string right = desktop.Home() + "/right.txt";
    TempDir::WriteFile(left, TextPreviewLines(false));
    TempDir::WriteFile(right, TextPreviewLines(true));
    ASSERT_TRUE(desktop.Start({"-t", left, right})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "Block(s)diff")) << StatusSummary(desktop);
    desktop.Click(kTextPreviewToolX, kTextPreviewToolY);
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX - Print Preview")) << "no preview";
    // 70 %, the zoom it opens with, then 75 % to 120 %.
    for (int step = 0; step <= 10; ++step) {
        SCOPED_TRACE("zoom step " + std::to_string(step));
        ASSERT_TRUE(DesktopProgram::WaitFor([&] { return TextPagePaper(desktop).first >= 0; },
                                            std::chrono::seconds(20)))
            << "no page shown";
        // A page still being painted shows a line in part for a moment.
        int lone = -1;
        DesktopProgram::WaitFor([&] { return (lone = LinesOfAMarkOnly(desktop)) == 0; },
                                std::chrono::seconds(10));
        EXPECT_EQ(lone, 0) << "lines holding only a mark";
        if (step == 10)
            break;
        const std::pair<int, int> before = TextPagePaper(desktop);
        desktop.Click(kTextZoomInX, kTextZoomButtonY);
        ASSERT_TRUE(DesktopProgram::WaitFor([&] { return TextPagePaper(desktop) != before; },
                                            std::chrono::seconds(10)))
            << "no zoom step";
    }
}

} // namespace
