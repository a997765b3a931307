// A folder comparison's Print Preview, as the toolbar opens it, at every zoom its zoom
// buttons step through: with names of many lengths, long enough that the printed line
// shrinks its font, and with short ones, every size and date shows whole, as the
// printout prints them. A value cut short ends in "...": a dot's height of ink, where
// a digit or a letter reaches up. Below 50 % a letter is too small to tell on screen.
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kPreviewToolX = 452, kPreviewToolY = 168;
// The preview's Zoom Out and Zoom In buttons, which step through its zoom list.
constexpr int kZoomOutX = 402, kZoomInX = 536, kZoomButtonY = 179;
constexpr int kZooms[] = {10, 15, 20, 25, 30, 35, 40,  45,  50,  55,  60, 65,
                          70, 75, 80, 85, 90, 95, 100, 110, 120, 150, 200};
constexpr int kOpeningZoom = 70;
// Below 50 % a small printed letter is one row of ink high, as a dot is: a cut value
// cannot be told on screen. Below 65 % a small letter is two rows high, dots one.
constexpr int kLegibleZoom = 50, kSmallLettersZoom = 65;
// The page at the zoom it opens with: its width, and where its first row starts below
// its top edge; a row's pitch. The values sit in the right part of each half of the
// line, away from the names, pictures and connectors.
constexpr int kOpenedPageWidth = 572, kOpenedRowsBelowTop = 36, kOpenedRowPitch = 13;
constexpr double kValuesFrom = 0.58;
// A row across the preview that the page crosses at every zoom, and the preview's
// canvas top.
constexpr int kPageCrossingY = 480, kCanvasTop = 206;

struct PreviewPage
{
    int left = -1, top = -1;
    int zoom = kOpeningZoom;
    double Scale() const { return double(zoom) / kOpeningZoom; }
    int Width() const { return static_cast<int>(kOpenedPageWidth * Scale()); }
};

bool PreviewWhite(const ScreenImage& image, int x, int y)
{
    return image.At(x, y) == 0xffffff;
}

// The page's left edge on the preview's canvas (its right may be past the window's),
// and its top edge.
PreviewPage PageShown(DesktopProgram& desktop, int zoom)
{
    PreviewPage page;
    page.zoom = zoom;
    const ScreenImage band = desktop.Grab(0, kPageCrossingY, 1400, 1);
    for (int x = band.X() + 1; x < band.X() + band.Width() && page.left < 0; ++x)
        if (PreviewWhite(band, x, kPageCrossingY) && !PreviewWhite(band, x - 1, kPageCrossingY))
            page.left = x - 1;
    if (page.left < 0)
        return page;
    const ScreenImage edge =
        desktop.Grab(page.left + 4, kCanvasTop, 1, kPageCrossingY - kCanvasTop);
    for (int y = kPageCrossingY - 1; y >= edge.Y() && PreviewWhite(edge, page.left + 4, y); --y)
        page.top = y - 1;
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
// short before them is not counted: the name column takes what the values leave. Nor is
// ink at the image's left edge: the grab cut that letter (a header's path ends where
// its random folder name puts it), not the printout.
int CutValues(const ScreenImage& image, const PreviewLine& line, int dotRows)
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
        const bool cutByTheGrab = x == image.X();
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
        if (!cutByTheGrab)
            cut.push_back(lowest - highest < dotRows);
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
    std::string name;
    off_t size;
};

struct PreviewCase
{
    const char* name;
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
// 12/31/2026 6:05:45 pm and 11:41:25 pm in the zone of the tests.
constexpr int64_t kEveningTime = 1798740345, kLateTime = 1798760485;

// A long name of about length characters beside long and short sizes: another length,
// another shrink of the font.
std::vector<PreviewFile> NamesOfLength(size_t length)
{
    std::string name = "the complete minutes of the meetings of the board of directors in the "
                       "spring and summer of the year with all the appendices and the figures "
                       "that the treasurer presented at the end of the last meeting of the year";
    name.resize(length);
    return {{"big.bin", 25669404},
            {"a", 953912},
            {"notes/figures.bin", 9539},
            {name + ".bin", 95391234},
            {"notes/" + name.substr(0, length / 2) + ".pdf", 25671404}};
}

class PrintPreviewZoom : public ::testing::TestWithParam<PreviewCase>
{
};

// The page changes width with every zoom step.
bool WaitForZoom(DesktopProgram& desktop, int before)
{
    return DesktopProgram::WaitFor(
        [&] {
            const PreviewPage page = PageShown(desktop, kOpeningZoom);
            return page.left >= 0 && page.left != before;
        },
        std::chrono::seconds(10));
}

// Values cut short in the rows of the page at its zoom, side by side; -1 where the
// rows are not shown.
int CutValuesShown(DesktopProgram& desktop, const PreviewPage& page, size_t rows)
{
    const int rowsTop = page.top + static_cast<int>(kOpenedRowsBelowTop * page.Scale());
    const int rowsHeight = static_cast<int>((rows + 1) * kOpenedRowPitch * page.Scale());
    const int half = page.Width() / 2;
    int cut = 0;
    for (const int side : {0, 1}) {
        const int from = page.left + side * half + static_cast<int>(half * kValuesFrom);
        const int to = page.left + (side + 1) * half;
        // A side the window does not show whole at a large zoom is not read.
        if (to > 1390)
            continue;
        const ScreenImage values = desktop.Grab(from, rowsTop, to - from, rowsHeight);
        const std::vector<PreviewLine> lines = PreviewLines(values);
        if (lines.size() < rows)
            return -1;
        // Not a rule, nor a line the grab's top or bottom edge cuts.
        for (const PreviewLine& line : lines)
            cut += line.bottom - line.top >= 3 && line.top > values.Y() &&
                           line.bottom < values.Y() + values.Height()
                       ? CutValues(values, line, page.zoom < kSmallLettersZoom ? 1 : 2)
                       : 0;
    }
    return cut;
}

TEST_P(PrintPreviewZoom, EverySizeAndDateShowsWholeAtEveryZoom)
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
    // The folders' rows read the same date whatever the clock says.
    for (const std::string& folder : {left, left + "/notes", right, right + "/notes"})
        SetTreeTime(folder, GetParam().mtime);
    // The root row, the files and the folder.
    const size_t rows = GetParam().files.size() + 2;
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    desktop.Click(kPreviewToolX, kPreviewToolY);
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX - Print Preview")) << "no preview";
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return PageShown(desktop, kOpeningZoom).left >= 0; },
                                        std::chrono::seconds(20)))
        << "no page shown";
    size_t at = std::find(std::begin(kZooms), std::end(kZooms), kOpeningZoom) - std::begin(kZooms);
    for (; at > 0; --at) {
        const int before = PageShown(desktop, kOpeningZoom).left;
        desktop.Click(kZoomOutX, kZoomButtonY);
        ASSERT_TRUE(WaitForZoom(desktop, before)) << "no zoom below " << kZooms[at];
    }
    for (; at < std::size(kZooms); ++at) {
        const int zoom = kZooms[at];
        if (zoom >= kLegibleZoom) {
            // The page is drawn again at its zoom: nothing tells when it is done.
            ASSERT_TRUE(desktop.WaitSettled());
            ASSERT_GE(PageShown(desktop, zoom).top, 0) << "no page at " << zoom << " %";
            // A page still being painted shows a value in part for a moment; a slow machine
            // paints a large zoom for seconds.
            int cut = -1;
            DesktopProgram::WaitFor(
                [&] {
                    return (cut = CutValuesShown(desktop, PageShown(desktop, zoom), rows)) == 0;
                },
                std::chrono::seconds(30));
            EXPECT_EQ(cut, 0) << "values cut short at " << zoom << " %";
            if (cut != 0)
                desktop.Shot(std::string(::testing::TempDir()) + "/print-preview-" +
                             GetParam().name + "-" + std::to_string(zoom) + ".png");
        }
        if (at + 1 == std::size(kZooms))
            break;
        const int before = PageShown(desktop, zoom).left;
        desktop.Click(kZoomInX, kZoomButtonY);
        ASSERT_TRUE(WaitForZoom(desktop, before)) << "no zoom above " << zoom;
    }
}

const PreviewCase kPreviewCases[] = {
    {"WhereTheFontShrinks", kLongNames, kTreeTime},
    {"WhereTheFontNarrows", kSourceNames, kEveningTime},
    {"ShortNames", kShortNames, kTreeTime},
    {"NamesOf60", NamesOfLength(60), kLateTime},
    {"NamesOf95", NamesOfLength(95), kLateTime},
    {"NamesOf130", NamesOfLength(130), kLateTime},
    {"NamesOf165", NamesOfLength(165), kLateTime},
    {"NamesOf200", NamesOfLength(200), kLateTime},
};

INSTANTIATE_TEST_SUITE_P(PrintPreviewJourney, PrintPreviewZoom, ::testing::ValuesIn(kPreviewCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
