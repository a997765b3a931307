// The character column of a binary comparison as a person reads it: two real versions
// of a source file of this program compressed with gzip (bytes of every kind), compared
// with -p in the stacked layout (-horz). Every byte takes one cell of the column's grid:
// a byte without a glyph of its own (a control byte, delete, the soft hyphen) shows as a
// dot within its cell, a zero byte, tab, line feed and carriage return as a blank, and
// nothing is drawn past the sixteenth cell. Read off a picture of the screen: the grid
// comes from the offset column ("00000000" and on, eight cells), after which the row
// holds a blank cell, 48 cells of hexadecimal text and three blank cells.
#include "journeys/BinaryGrid.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

bool WithoutGlyph(unsigned char byte)
{
    return (byte < 0x20 && byte != 0 && byte != '\t' && byte != '\n' && byte != '\r') ||
           (byte >= 0x7F && byte < 0xA0) || byte == 0xAD;
}

bool Blank(unsigned char byte)
{
    return byte == 0 || byte == '\t' || byte == '\n' || byte == '\r';
}

class CellInk
{
public:
    CellInk(const ScreenPicture& picture, int x, int y, int width, int height)
    {
        std::map<Rgb, int> counts;
        for (int py = y; py < y + height; ++py)
            for (int px = x; px < x + width; ++px)
                ++counts[picture.At(px, py)];
        Rgb back;
        int most = -1;
        for (const auto& [colour, count] : counts)
            if (count > most) {
                most = count;
                back = colour;
            }
        for (int py = y; py < y + height; ++py)
            for (int px = x; px < x + width; ++px)
                if (std::abs(picture.At(px, py).Luminance() - back.Luminance()) > 40) {
                    ++pixels;
                    highest = std::min(highest, py - y);
                }
    }
    int pixels = 0;
    int highest = 1 << 20; // the first line with ink, from the top
};

// Whether two cells of a row hold the same glyph, pixel for pixel.
bool SameGlyph(const ScreenPicture& picture, const BinaryGrid& grid, int top, int a, int b)
{
    for (int y = top; y < top + grid.pitch; ++y)
        for (int x = 0; x < grid.cell; ++x)
            if (picture.At(grid.left + a * grid.cell + x, y) !=
                picture.At(grid.left + b * grid.cell + x, y))
                return false;
    return true;
}

TEST(BinaryCharacterColumnJourney, EveryByteTakesOneCellAndBytesWithoutAGlyphShowAsADot)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string data = std::string(ZD_SOURCE_DIR) + "/tests/data/endtoend/";
    const std::string first = desktop.Home() + "/frame old.gz";
    const std::string second = desktop.Home() + "/frame new.gz";
    TempDir::WriteFile(first, ProgramOutput({"gzip", "-n", "-c", data + "frame-old.cpp"}));
    TempDir::WriteFile(second, ProgramOutput({"gzip", "-n", "-c", data + "frame-new.cpp"}));
    const std::string bytes = TempDir::ReadFile(first);
    ASSERT_GT(bytes.size(), 16u * 12);
    ASSERT_TRUE(desktop.Start({"-p", "-horz", first, second})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "Byte(s)diff")) << StatusSummary(desktop);

    const ScreenPicture picture(desktop);
    ASSERT_TRUE(picture.Taken());
    const BinaryGrid grid = FindBinaryGrid(picture);
    ASSERT_GT(grid.cell, 4) << "no offset column";
    ASSERT_GT(grid.pitch, grid.cell) << "no rows";
    // The first row's offset ends in "00", the second's in "10".
    ASSERT_TRUE(SameGlyph(picture, grid, grid.top, 6, 7)) << "the first row is not at offset 0";
    ASSERT_FALSE(SameGlyph(picture, grid, grid.top + grid.pitch, 6, 7));
    const int characters = grid.left + (8 + 1 + 48 + 3) * grid.cell;
    int dots = 0;
    bool right = true;
    for (int row = 0; row < 10; ++row) {
        const int top = grid.top + row * grid.pitch;
        for (int i = 0; i < 16; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[static_cast<size_t>(row * 16 + i)]);
            const CellInk ink(picture, characters + i * grid.cell, top + 1, grid.cell,
                              grid.pitch - 2);
            const std::string where = "row " + std::to_string(row) + ", byte " + std::to_string(i) +
                                      " (" + std::to_string(byte) + ")";
            if (WithoutGlyph(byte)) {
                ++dots;
                // A dot: a few pixels in the lower half of the cell.
                EXPECT_TRUE(ink.pixels > 0 && ink.pixels <= 12 && ink.highest >= grid.pitch / 2)
                    << where << ": " << ink.pixels << " pixels of ink from line " << ink.highest;
                right = right && ink.pixels > 0 && ink.pixels <= 12;
            } else if (Blank(byte)) {
                EXPECT_EQ(0, ink.pixels) << where;
            }
        }
        // Nothing past the grid's sixteen cells.
        const CellInk past(picture, characters + 16 * grid.cell, top + 1, 4 * grid.cell,
                           grid.pitch - 2);
        EXPECT_EQ(0, past.pixels) << "row " << row << " runs past its sixteenth cell";
        right = right && past.pixels == 0;
    }
    EXPECT_GT(dots, 10) << "the rows hold too few bytes without a glyph to tell";
    if (!right)
        desktop.Shot(std::string(::testing::TempDir()) + "/binary-character-column.png");
}

} // namespace
