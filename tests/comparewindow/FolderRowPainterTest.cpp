// Result rows painted as a printout paints them, into a bitmap read by pixels: the
// stripes on odd rows, the connector lines and side 1's icon, a row missing on a side
// without its texts there, the action a side shows, a row not shown and a row painted during a
// comparison as empty bands, a long name shortened with "...", the status cell in the button face.
#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "Widgets/CStatusToIndex.h"
#include "comparewindow/zdxFolderRowPainter.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

namespace {

constexpr int kWidth = 400, kHeight = 18;

wxColour Wx(const orvThemes::Color& c)
{
    return wxColour(c.Red(), c.Green(), c.Blue());
}

class FolderRowPainterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_COMPARE);
        orvThemes::ThemeLibrary::Get().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        wxInitAllImageHandlers();
    }
    static void TearDownTestSuite() { orvThemes::ThemeLibrary::Done(); }

    void SetUp() override
    {
        single.InitSrcList(1);
        pair.InitSrcList(2);
        Printing(true);
        // The compared folders, a sub folder below them and two files in it.
        top.status = ZdStatusBit(ZD_ST_FOLDER) | 3;
        top.view_flags = ZD_VIEW_SHOWN | ZD_VIEW_EXPANDED | ZD_VIEW_OWNS_PATHS;
        top.folders = &sub;
        top.name = topName;
        sub.parent = &top;
        sub.status = ZdStatusBit(ZD_ST_FOLDER) | 3 | ZdSideBit(ZD_ST_DIFFERENT, 0) |
                     ZdSideBit(ZD_ST_DIFFERENT, 1);
        sub.view_flags = ZD_VIEW_SHOWN | ZD_VIEW_EXPANDED | ZD_VIEW_OWNS_PATHS;
        sub.files = &first;
        sub.name = subName;
        first.parent = second.parent = &sub;
        first.next = &second;
        first.view_flags = second.view_flags = ZD_VIEW_SHOWN;
        first.status = ZdStatusBit(ZD_ST_FILE) | 3 | ZdSideBit(ZD_ST_IDENTICAL, 0) |
                       ZdSideBit(ZD_ST_IDENTICAL, 1);
        first.name = firstName;
        second.status = ZdStatusBit(ZD_ST_FILE) | 2; // on side 2 only
        second.name = secondName;
        first.list_index = 3;
        second.list_index = 4;
    }
    void TearDown() override { orvThemes::Compare::BW = false; }
    // The printout's black-on-white colours, or the theme's.
    void Printing(bool bw)
    {
        orvThemes::Compare::BW = bw;
        const orvThemes::Compare& c =
            *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
        match = Wx(c.folderMatchPair_.background);
        stripe = Wx(c.folderStripe_);
        lines = Wx(c.textRelationalLines_);
    }
    zdxFolderRowPainter Painter(bool stripes = true, bool comparing = false)
    {
        return Painter({{1, 200}, {2, 60}, {4, 40}, {7, 100}}, 1, stripes, comparing);
    }
    zdxFolderRowPainter Painter(std::vector<zdxFolderRowPainter::Column> columns, int side,
                                bool stripes = true, bool comparing = false)
    {
        zdxFolderRowPainter::Setup setup;
        setup.side = side;
        setup.columns = std::move(columns);
        setup.stripes = stripes;
        setup.comparing = comparing;
        setup.images = &single;
        setup.pairImages = &pair;
        setup.cellText = [](const directory_result_file_data* row, int column) {
            switch (column) {
            case 1:
                return wxString(row->name);
            case 2:
                return wxString("12345");
            case 5:
                return wxString("Copy-->");
            case 7:
                return wxString("Same");
            default:
                return wxString();
            }
        };
        return zdxFolderRowPainter(std::move(setup));
    }
    wxImage Paint(const zdxFolderRowPainter& painter, const directory_result_file_data* row,
                  unsigned index)
    {
        wxBitmap bitmap(kWidth, kHeight, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        painter.DrawItem(1, &dc, wxRect(0, 0, kWidth, kHeight), row, 1.0, index);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static wxColour At(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // Pixels in [x0, x1) of any row that differ from colour.
    static int Others(const wxImage& image, int x0, int x1, const wxColour& colour)
    {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x)
                count += At(image, x, y) != colour;
        return count;
    }
    static int Count(const wxImage& image, int x0, int x1, const wxColour& colour)
    {
        return (x1 - x0) * kHeight - Others(image, x0, x1, colour);
    }

    CStatusToIndex single, pair;
    wxColour match, stripe, lines;
    wchar_t topName[4] = L"top";
    wchar_t subName[4] = L"sub";
    wchar_t firstName[6] = L"first";
    wchar_t secondName[7] = L"second";
    directory_result_file_data top{}, sub{}, first{}, second{};
};

TEST_F(FolderRowPainterTest, OddRowsArePaintedOnTheStripeAndEvenRowsOnTheMatchBackground)
{
    Printing(false); // on screen colours, where the stripe shows
    ASSERT_NE(match, stripe);
    const zdxFolderRowPainter painter = Painter();
    // The checksum cell (260-300) holds nothing but the band.
    EXPECT_EQ(Others(Paint(painter, &first, 0), 260, 300, match), 0);
    EXPECT_EQ(Others(Paint(painter, &first, 1), 260, 300, stripe), 0);
    EXPECT_EQ(Others(Paint(Painter(false), &first, 1), 260, 300, match), 0);
}

TEST_F(FolderRowPainterTest, ARowShowsItsLinesIconAndNameAndARowMissingOnSide1OnlyItsLinesAndIcon)
{
    const zdxFolderRowPainter painter = Painter();
    const wxImage present = Paint(painter, &first, 0);
    const wxImage absent = Paint(painter, &second, 0);
    // Depth 3: the connector cells span 0-48, the icon 48-64, the name from 67.
    for (const wxImage* image : {&present, &absent}) {
        EXPECT_GT(Count(*image, 32, 48, lines), 8) << "the row's own connector";
        EXPECT_GT(Others(*image, 48, 64, match), 20) << "the status icon";
    }
    EXPECT_GT(Others(present, 67, 200, match), 10) << "the name";
    EXPECT_EQ(Others(absent, 67, 200, match), 0) << "no name";
    EXPECT_GT(Others(present, 200, 260, match), 10) << "the size";
    EXPECT_EQ(Others(absent, 200, 260, match), 0) << "no size";
    // The first file's next sibling is shown, so its line goes on down; the last one's
    // ends at the corner.
    EXPECT_EQ(At(present, 40, kHeight - 1), lines);
    EXPECT_NE(At(absent, 40, kHeight - 1), lines);
}

TEST_F(FolderRowPainterTest, EachSidesPainterFillsTheCellsOfTheRowsOnItsSideOnly)
{
    // Name 0-200 (from 67 past the lines and icon), action 200-300, size 300-360.
    const std::vector<zdxFolderRowPainter::Column> columns = {{1, 200}, {5, 100}, {2, 60}};
    struct Case
    {
        int side;
        const directory_result_file_data* row;
        bool inked;
    };
    const Case cases[] = {
        {1, &first, true}, {2, &first, true}, {1, &second, false}, {2, &second, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + (c.row == &first ? " first" : " second"));
        const wxImage image = Paint(Painter(columns, c.side), c.row, 0);
        EXPECT_GT(Others(image, 48, 64, match), 20) << "the side's status icon";
        for (const auto& [x0, x1] : {std::pair{67, 200}, {200, 300}, {300, 360}})
            EXPECT_EQ(Others(image, x0, x1, match) > 10, c.inked) << x0;
    }
}

TEST_F(FolderRowPainterTest, RowsNotShownOrPaintedDuringAComparisonAreEmptyBands)
{
    first.list_index = -1;
    EXPECT_EQ(Others(Paint(Painter(), &first, 1), 0, kWidth, match), 0);
    first.list_index = 3;
    EXPECT_EQ(Others(Paint(Painter(true, true), &first, 1), 0, kWidth, match), 0);
    EXPECT_EQ(Others(Paint(Painter(), nullptr, 1), 0, kWidth, match), 0);
    // Painting left the row as it was.
    EXPECT_EQ(first.view_flags, ZD_VIEW_SHOWN);
    EXPECT_EQ(sub.view_flags, ZD_VIEW_SHOWN | ZD_VIEW_EXPANDED | ZD_VIEW_OWNS_PATHS);
}

TEST_F(FolderRowPainterTest, TheStatusCellIsOnTheButtonFace)
{
    const wxImage image = Paint(Painter(), &first, 1);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // Past its text, the cell's right part is all button face.
    EXPECT_EQ(Others(image, 370, kWidth, face), 0);
}

TEST_F(FolderRowPainterTest, ALongNameEndsInDots)
{
    std::wstring longName(200, L'W');
    first.name = longName.data();
    const wxImage painted = Paint(Painter(), &first, 0);
    // What fits: the same row painted with the name cut to the cell and "..." added.
    wxBitmap probe(10, 10, 24);
    wxMemoryDC dc(probe);
    wxString cut(longName);
    while (!cut.empty() && dc.GetTextExtent(cut + "...").GetWidth() > 200 - 67)
        cut.RemoveLast();
    dc.SelectObject(wxNullBitmap);
    std::wstring shortened = (cut + "...").ToStdWstring();
    first.name = shortened.data();
    const wxImage expected = Paint(Painter(), &first, 0);
    EXPECT_EQ(Others(painted, 0, 200, match), Others(expected, 0, 200, match));
    bool same = true;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < 200; ++x)
            same = same && At(painted, x, y) == At(expected, x, y);
    EXPECT_TRUE(same);
    first.name = firstName;
}

} // namespace
