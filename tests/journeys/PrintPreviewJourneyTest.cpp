// A folder comparison's Print Preview, as the toolbar opens it, at the zoom it opens
// with: names long enough that the printed line shrinks its font, and every size and
// date still shows whole, as the printout prints them. A value cut short ends in
// "...": ink in the bottom row of its line only, where a digit reaches up.
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kPreviewToolX = 452, kPreviewToolY = 168;
// The page as the preview opens on the screen, and its two sides' values: the right
// part of each half of the line, away from the names, pictures and connectors.
constexpr int kPreviewPageLeft = 413, kPreviewPageRight = 985, kPreviewRowsTop = 250,
              kPreviewRowsHeight = 120;
constexpr double kValuesFrom = 0.58;

struct PreviewLine
{
    int top = 0, bottom = 0; // rows of the image, bottom excluded
};

bool PreviewInk(const ScreenImage& image, int x, int y)
{
    const unsigned long rgb = image.At(x, y);
    return ((rgb >> 16) & 0xff) + ((rgb >> 8) & 0xff) + (rgb & 0xff) < 3 * 215;
}

std::vector<PreviewLine> PreviewLines(const ScreenImage& image)
{
    std::vector<PreviewLine> lines;
    bool open = false;
    const int bottom = image.Y() + image.Height();
    for (int y = image.Y(); y < bottom; ++y) {
        bool inked = false;
        for (int x = image.X(); x < image.X() + image.Width() && !inked; ++x)
            inked = PreviewInk(image, x, y);
        if (inked && !open)
            lines.push_back({y, bottom});
        if (!inked && open)
            lines.back().bottom = y;
        open = inked;
    }
    return lines;
}

// Texts (ink apart by less than a few blank columns) of a line that end without ink
// above the line's bottom row.
int CutValues(const ScreenImage& image, const PreviewLine& line)
{
    const auto column = [&](int x, int top) {
        for (int y = top; y < line.bottom; ++y)
            if (PreviewInk(image, x, y))
                return true;
        return false;
    };
    int cut = 0;
    const int right = image.X() + image.Width();
    for (int x = image.X(); x < right;) {
        if (!column(x, line.top)) {
            ++x;
            continue;
        }
        int end = x;
        for (int blank = 0; x < right && blank < 5; ++x) {
            blank = column(x, line.top) ? 0 : blank + 1;
            end = blank == 0 ? x : end;
        }
        bool reachesUp = false;
        for (int at = std::max(end - 3, image.X()); at <= end; ++at)
            for (int y = line.top; y < line.bottom - 1; ++y)
                reachesUp = reachesUp || PreviewInk(image, at, y);
        cut += reachesUp ? 0 : 1;
    }
    return cut;
}

void SparseOfSize(const std::string& path, off_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    SetTreeTime(path, kTreeTime);
}

TEST(PrintPreviewJourney, EverySizeAndDateShowsWholeWhereTheFontShrinks)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left", right = desktop.Home() + "/right";
    BuildTree(left, {TreeFolder("notes")});
    BuildTree(right, {TreeFolder("notes")});
    const std::vector<std::string> names = {
        "big.bin", "the notes of the meetings of the board in the spring of the year.bin",
        "notes/the minutes of the second quarter, with the figures.bin"};
    off_t size = 25669404;
    for (const std::string& name : names) {
        ASSERT_NO_FATAL_FAILURE(SparseOfSize(left + "/" + name, size));
        ASSERT_NO_FATAL_FAILURE(SparseOfSize(right + "/" + name, size + 1));
        size += 1000;
    }
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    desktop.Click(kPreviewToolX, kPreviewToolY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no preview";
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_EQ(desktop.ActiveTitle(), "ZandolinX - Print Preview");
    const int half = (kPreviewPageRight - kPreviewPageLeft) / 2;
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        const int from = kPreviewPageLeft + side * half + static_cast<int>(half * kValuesFrom);
        const ScreenImage values = desktop.Grab(
            from, kPreviewRowsTop, kPreviewPageLeft + (side + 1) * half - from, kPreviewRowsHeight);
        const std::vector<PreviewLine> lines = PreviewLines(values);
        // The root row, the three files and the folder.
        ASSERT_GE(lines.size(), 5u) << "the rows are not shown";
        int cut = 0;
        for (const PreviewLine& line : lines)
            cut += line.bottom - line.top >= 3 ? CutValues(values, line) : 0; // not a rule
        EXPECT_EQ(cut, 0) << "values cut short";
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/print-preview.png");
}

} // namespace
