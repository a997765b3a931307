/*
 * Prints single rows of compared files into a bitmap, then checks the pixels, the label and the
 * column positions. Each test hands two byte strings to Compare, which writes them to temporary
 * files and runs the comparison through the controller. Print then draws one row from a view, so
 * Compare has to come first. The suite runs once for each of the modes 5 and 6.
 */
#include "BinaryPaneHost.h"
#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "binaryview/CBinaryPrintRow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

using orvThemes::ThemeLibrary;

class PrintedRows : public ::testing::TestWithParam<int>
{
protected:
    PrintedRows() : controller(GetParam())
    {
        // The themes are loaded before the frame is built, so they are in place when the panes are
        // created.
        scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
        window = std::make_unique<PaneFrame>(controller);
    }
    void Compare(const std::string& first, const std::string& second)
    {
        for (int side = 1; side <= 2; ++side) {
            const std::string path = dir.File(side == 1 ? "one" : "two");
            TempDir::WriteFile(path, side == 1 ? first : second);
            controller.host.session.paths[side - 1] = wxString::FromUTF8(path);
        }
        controller.OnBinaryRefresh(-1, false);
    }
    zdxBinaryCtrl& View(int side) { return *controller.host.panes[side - 1]->GetBinaryListCtrl(); }

    // Prints a row of a side into a bitmap; the layout it used comes back too.
    bool Print(int side, int row, wxImage& image, BinaryPrintLayout& layout)
    {
        wxBitmap bitmap(1200, 40);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        stLISTITEMDRAWSTRUCT record;
        record.row = row;
        record.rcRow = wxRect(0, 0, 1200, 20);
        record.rcOffset = wxRect(0, 0, 80, 20);
        record.dc = &dc;
        CBinaryPrintRow printer(controller);
        const bool printed = printer.DrawItemBM_Print(record, View(side));
        // Uses the same record and view as the drawing above, so the coordinates returned belong
        // to the pixels in the image.
        printer.Layout(record, View(side), layout);
        // The bitmap must leave the device context before it is converted.
        dc.SelectObject(wxNullBitmap);
        image = bitmap.ConvertToImage();
        return printed;
    }
    static wxColour At(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    themeTest::LibraryScope scope;
    TempDir dir;
    PaneController controller;
    // Declared last so that it is destroyed first, while the controller, the files and the themes
    // still exist.
    std::unique_ptr<PaneFrame> window;
};

TEST_P(PrintedRows, LabelsColoursAndTheLongerFilesLastRow)
{
    // Rows hold 16 bytes. These 20 bytes fill rows 0 and 1 (16 + 4), and the 45 bytes of the
    // second file fill rows 0 to 2 (16 + 16 + 13), so only side 2 has a row 2.
    const std::string first = "abcdefghijklmnopqrst";
    std::string second = first + "0123456789012345678901234";
    second[3] = 'X';
    Compare(first, second);
    const orvThemes::Compare& colours = *orvThemes::GetCompare(ThemeLibrary::Get().GetCurrent());
    const wxColour differs = orvThemes::wxCol(colours.binaryDifferencePair_.background);
    const wxColour match = orvThemes::wxCol(colours.binaryMatchPair_.background);
    wxImage image;
    BinaryPrintLayout layout;
    ASSERT_TRUE(Print(1, 0, image, layout));
    EXPECT_EQ(layout.label, " [ 1 ] * ");
    EXPECT_EQ(layout.offset, "00000000");
    // A byte takes three cells in the hexadecimal column, two digits and a gap, so byte 3 starts
    // at cell 9. In the character column it takes one cell and starts at cell 3. The extra pixel
    // steps inside the cell.
    EXPECT_EQ(At(image, layout.hexX + 9 * layout.advance + 1, 2), differs) << "byte 3";
    EXPECT_EQ(At(image, layout.hexX + 1, 2), match);
    EXPECT_EQ(At(image, layout.charX + 3 * layout.advance + 1, 2), differs);
    ASSERT_TRUE(Print(1, 1, image, layout));
    // 16 bytes of three cells make 48, though this row has only 4 bytes.
    EXPECT_EQ(layout.hex.length(), 48u) << "a short row is padded";
    EXPECT_FALSE(Print(1, 2, image, layout)) << "side 1 has no third row";
    EXPECT_TRUE(Print(2, 2, image, layout));
}

TEST_P(PrintedRows, TheColumnsStayApartAndControlBytesPrintAsDots)
{
    // The literal is split because the letters c to f would otherwise be read as part of the \x7f
    // escape. 6 + 10 bytes fill exactly one row.
    const std::string bytes = std::string("ab\x01\n\t\x7f", 6) + "cdefghijkl";
    Compare(bytes, bytes);
    wxImage image;
    BinaryPrintLayout layout;
    ASSERT_TRUE(Print(1, 0, image, layout));
    EXPECT_EQ(layout.chars, "ab....cdefghijkl");
    // Checked first, since a cell width of 0 would reduce the next check to charX >= hexX.
    EXPECT_GT(layout.advance, 1);
    // The last hexadecimal character is drawn 47 cells after the first.
    EXPECT_GE(layout.charX, layout.hexX + 48 * layout.advance);
}

TEST_P(PrintedRows, EqualRowsCarryNoMark)
{
    Compare(std::string(32, 'q'), std::string(32, 'q'));
    wxImage image;
    BinaryPrintLayout layout;
    ASSERT_TRUE(Print(2, 1, image, layout));
    // Blanks stand in place of the star, so the label keeps its 9 characters.
    EXPECT_EQ(layout.label, " [ 2 ]   ");
}

INSTANTIATE_TEST_SUITE_P(FastAndSmart, PrintedRows, ::testing::Values(5, 6));

} // namespace
