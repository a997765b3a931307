// A folder comparison's Print Preview, as the toolbar opens it, at the zoom it opens
// with and at others chosen from its zoom list: with names long enough that the printed
// line shrinks its font and with short ones, every size and date shows whole, as the
// printout prints them. A value cut short ends in "...": a dot's height of ink, where
// a digit or a letter reaches up.
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kPreviewToolX = 452, kPreviewToolY = 168;
// The preview's zoom choice, and the places of its list's entries when it is opened:
// 45 %, 50 % ... 100 %, 110 % ...
constexpr int kZoomX = 469, kZoomY = 179, kZoomEntryX = 453, kZoomEntryTop = 38,
              kZoomEntryHeight = 29;
// The page as the preview opens on the screen (70 %), and its two sides' values: the
// right part of each half of the line, away from the names, pictures and connectors.
// Another zoom makes the page wider or narrower from the same top.
constexpr int kPreviewPageLeft = 413, kPreviewPageRight = 985, kPreviewPageTop = 214,
              kPreviewRowsTop = 250, kPreviewRowsHeight = 120;
constexpr double kValuesFrom = 0.58;

struct PreviewPage
{
    int left = kPreviewPageLeft, right = kPreviewPageRight;
    double Scale() const { return double(right - left) / (kPreviewPageRight - kPreviewPageLeft); }
};

// The page's white across the preview, below its rows.
PreviewPage PageShown(DesktopProgram& desktop)
{
    PreviewPage page;
    const ScreenImage band = desktop.Grab(0, 600, 1400, 1);
    int first = -1, last = -1;
    for (int x = band.X(); x < band.X() + band.Width(); ++x) {
        if (band.At(x, 600) != 0xffffff)
            continue;
        first = first < 0 ? x : first;
        last = x;
    }
    if (first >= 0) {
        page.left = first - 1;
        page.right = last + 1;
    }
    return page;
}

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

// Of a line's last two texts (ink apart by less than a few blank columns), its size and
// date, those whose last columns hold only a dot's height of ink: the dots of "...",
// which sit on the line's base however far a "p" before them reaches down. A name cut
// short before them is not counted: the name column takes what the values leave.
int CutValues(const ScreenImage& image, const PreviewLine& line)
{
    const auto column = [&](int x, int top) {
        for (int y = top; y < line.bottom; ++y)
            if (PreviewInk(image, x, y))
                return true;
        return false;
    };
    std::vector<bool> cut;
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
        int highest = line.bottom, lowest = line.top - 1;
        for (int at = std::max(end - 3, image.X()); at <= end; ++at)
            for (int y = line.top; y < line.bottom; ++y)
                if (PreviewInk(image, at, y)) {
                    highest = std::min(highest, y);
                    lowest = std::max(lowest, y);
                }
        cut.push_back(lowest - highest < 2);
    }
    const size_t values = std::min<size_t>(cut.size(), 2);
    return static_cast<int>(std::count(cut.end() - static_cast<long>(values), cut.end(), true));
}

void SparseOfSize(const std::string& path, off_t size, int64_t mtime)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    SetTreeTime(path, mtime);
}

// A file in both folders, one byte larger on the right.
struct PreviewFile
{
    const char* name;
    off_t size;
};

struct PreviewCase
{
    const char* name;
    int zoom; // the zoom chosen from the list, in percent; 0: the one it opens with
    std::vector<PreviewFile> files;
    int64_t mtime;
};

void PrintTo(const PreviewCase& c, std::ostream* os)
{
    *os << c.name;
}

// The printed line shrinks its font much.
const std::vector<PreviewFile> kLongNames = {
    {"big.bin", 25669404},
    {"the notes of the meetings of the board in the spring of the year.bin", 25670404},
    {"notes/the minutes of the second quarter, with the figures.bin", 25671404}};
// A little: a source folder, its files of the times the day's work gave them.
const std::vector<PreviewFile> kSourceNames = {{"zdxFolderRowPrinter.cpp", 723},
                                               {"zdxFolderRowPrinter.h", 1206},
                                               {"zdxFolderSessionRowPrinter.cpp", 6104},
                                               {"zdxFolderSessionRowPrinter.h", 1760},
                                               {"zdxPrint.cpp", 4919},
                                               {"zdxPrint.h", 1493},
                                               {"zdxPrintInfo.h", 317},
                                               {"zdxPrintJob.cpp", 1512},
                                               {"zdxPrintJob.h", 1204},
                                               {"zdxPrintout.cpp", 11855},
                                               {"zdxPrintout.h", 6974},
                                               {"notes/zdxPrintoutRows.cpp", 3030},
                                               {"notes/zdxPrintoutText.cpp", 11809}};
const std::vector<PreviewFile> kShortNames = {
    {"big.bin", 25669404}, {"minutes.bin", 25670404}, {"notes/figures.bin", 25671404}};
// 12/31/2026 6:05:45 pm in the zone of the tests.
constexpr int64_t kEveningTime = 1798740345;

class PrintPreviewZoom : public ::testing::TestWithParam<PreviewCase>
{
};

TEST_P(PrintPreviewZoom, EverySizeAndDateShowsWhole)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left", right = desktop.Home() + "/right";
    BuildTree(left, {TreeFolder("notes")});
    BuildTree(right, {TreeFolder("notes")});
    for (const PreviewFile& file : GetParam().files) {
        ASSERT_NO_FATAL_FAILURE(SparseOfSize(left + "/" + file.name, file.size, GetParam().mtime));
        ASSERT_NO_FATAL_FAILURE(
            SparseOfSize(right + "/" + file.name, file.size + 1, GetParam().mtime));
    }
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    desktop.Click(kPreviewToolX, kPreviewToolY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no preview";
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX - Print Preview")) << desktop.ActiveTitle();
    ASSERT_EQ(desktop.ActiveTitle(), "ZandolinX - Print Preview");
    if (GetParam().zoom) {
        desktop.Click(kZoomX, kZoomY);
        ASSERT_TRUE(desktop.WaitForMenu()) << "no list of zooms";
        desktop.Click(kZoomEntryX, kZoomEntryTop + (GetParam().zoom - 45) / 5 * kZoomEntryHeight);
    }
    // The page is drawn again at its zoom: nothing tells when it is done.
    ASSERT_TRUE(desktop.WaitSettled());
    const PreviewPage page = PageShown(desktop);
    const int rowsTop =
        kPreviewPageTop + static_cast<int>((kPreviewRowsTop - kPreviewPageTop) * page.Scale());
    const int rowsHeight = static_cast<int>(kPreviewRowsHeight * page.Scale());
    const int half = (page.right - page.left) / 2;
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        const int from = page.left + side * half + static_cast<int>(half * kValuesFrom);
        const ScreenImage values =
            desktop.Grab(from, rowsTop, page.left + (side + 1) * half - from, rowsHeight);
        const std::vector<PreviewLine> lines = PreviewLines(values);
        // The root row, the three files and the folder.
        ASSERT_GE(lines.size(), 5u) << "the rows are not shown";
        int cut = 0;
        // Not a rule, nor a line the grab's edge cuts.
        for (const PreviewLine& line : lines)
            cut += line.bottom - line.top >= 3 && line.bottom < values.Y() + values.Height()
                       ? CutValues(values, line)
                       : 0;
        EXPECT_EQ(cut, 0) << "values cut short";
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/print-preview-" + GetParam().name +
                     ".png");
}

const PreviewCase kPreviewCases[] = {
    {"OpenedWhereTheFontShrinks", 0, kLongNames, kTreeTime},
    {"At85WhereTheFontShrinks", 85, kLongNames, kTreeTime},
    {"OpenedWhereTheFontNarrows", 0, kSourceNames, kEveningTime},
    {"At85WhereTheFontNarrows", 85, kSourceNames, kEveningTime},
    {"At95WhereTheFontNarrows", 95, kSourceNames, kEveningTime},
    {"At85", 85, kShortNames, kTreeTime},
};

INSTANTIATE_TEST_SUITE_P(PrintPreviewJourney, PrintPreviewZoom, ::testing::ValuesIn(kPreviewCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
