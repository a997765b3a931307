/*
 * Runs tables of inputs through the line routines: tab widths, the visible form of a line, storing
 * one character in a display buffer, difference letters, line-end flags and the choice between an
 * item's own and edited text. Show feeds a whole line through AddSymbolForSelectionW one character
 * at a time, with the index, column and extra count carried from call to call by reference. The
 * item tests share a fixture that owns the item and frees its texts, so a test that swaps a
 * pointer or buffer must leave behind something the destructor can delete.
 */
#include "textmodel/LineRoutines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

struct TabCase
{
    int tabSize, column, expected;
};

TEST(LineRoutines, TabSpacesCountReachesTheNextStop)
{
    // The count is the stop less the column's remainder: for stop 4 and column 5 it is 4 - 1 = 3,
    // and a column already on a stop gets the full 4. A negative column counts as 0; the plain
    // formula would give 4 - (-3) = 7 for column -3.
    const TabCase cases[] = {
        {4, 5, 3},
        {4, 4, 4},
        {4, 0, 4},
        {4, 3, 1},
        {4, 1, 3},
        {4, -3, 4},
        {2, 7, 1},
        {1, 9, 1},
        {8, 13, 3},
        // A tab stop of 0 or less still gives the tab its one cell.
        {0, 0, 1},
        {0, 5, 1},
        {-4, 5, 1},
    };
    for (const TabCase& c : cases)
        EXPECT_EQ(GetTabSpacesCount(c.tabSize, c.column), c.expected)
            << c.tabSize << " " << c.column;
}

// Builds the visible form of a whole line through AddSymbolForSelectionW.
struct Visible
{
    // The column is where the line ends on screen, and extra sums the cells that tabs take beyond
    // their first. A tab from column 5 to 8 takes three cells and so adds 2.
    std::wstring text;
    int column = 0;
    int extra = 0;
};

Visible Show(const std::wstring& line, int size, int showMarks, int tabSize, int startColumn = 0)
{
    std::unique_ptr<wchar_t[]> buffer(new wchar_t[size + 1]());
    Visible out;
    out.column = startColumn;
    int index = 0;
    for (wchar_t c : line)
        AddSymbolForSelectionW(buffer.get(), size, c, index, out.column, out.extra, showMarks,
                               tabSize);
    // The text is taken by the number of cells written, not up to a NUL, so a zero cell among them
    // would show up in the comparison.
    out.text.assign(buffer.get(), index);
    return out;
}

struct VisibleCase
{
    std::wstring line;
    int size, showMarks, tabSize, startColumn;
    std::wstring text;
    int column, extra;
};

TEST(LineRoutines, VisibleFormOfALine)
{
    // Literals are split after \x00B7 and \x00A4 because a hex escape swallows every hex digit
    // that follows, and the b would become part of it. Lines with a NUL inside need the explicit
    // length of 3. The emoji is expected to take one column, which relies on a 32-bit wchar_t
    // holding it in one unit.
    const VisibleCase cases[] = {
        {L"\t", 10, 1, 4, 5, L"\x00BB  ", 8, 2},
        {L"\t", 10, 0, 4, 5, L"   ", 8, 2},
        {L"a\tb", 10, 1, 4, 0, L"a\x00BB  b", 5, 2},
        {L"\tx", 10, 1, 4, 0, L"\x00BB   x", 5, 3},
        {L"a b", 10, 1, 4, 0,
         L"a\x00B7"
         L"b",
         3, 0},
        {L"a b", 10, 0, 4, 0, L"a b", 3, 0},
        {std::wstring(L"a\0b", 3), 10, 1, 4, 0,
         L"a\x00A4"
         L"b",
         3, 0},
        {std::wstring(L"a\0b", 3), 10, 0, 4, 0, L"a b", 3, 0},
        {L"ab\r\n", 10, 1, 4, 0, L"ab", 4, 0}, // line ends take a column only
        {L"\x4E2D\U0001F600z", 10, 1, 4, 0, L"\x4E2D\U0001F600z", 3, 0},
        {L"abcdef", 3, 1, 4, 0, L"abc", 6, 0},         // full: the column still advances
        {L"ab\t", 3, 1, 4, 0, L"ab\x00BB", 4, 1},      // tab cut at the end
        {L"\t\t", 10, 1, 0, 0, L"\x00BB\x00BB", 2, 0}, // a tab stop of 0
    };
    for (const VisibleCase& c : cases) {
        const Visible v = Show(c.line, c.size, c.showMarks, c.tabSize, c.startColumn);
        EXPECT_EQ(v.text, c.text) << wxString(c.line);
        EXPECT_EQ(v.column, c.column) << wxString(c.line);
        EXPECT_EQ(v.extra, c.extra) << wxString(c.line);
    }
}

// Without a buffer the column stays at 0 as well, unlike a character that merely finds no room,
// for which the column still advances.
TEST(LineRoutines, VisibleFormWithoutBufferOrOutsideItDoesNothing)
{
    int index = 0, column = 0, extra = 0;
    AddSymbolForSelectionW(nullptr, 10, L'a', index, column, extra, 1, 4);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(column, 0);

    // A negative index writes nothing in front of the buffer.
    wchar_t cells[4] = {L'-', L'-', L'-', L'-'};
    // The buffer passed starts at the second cell, so index -1 names a real cell of this array and
    // a stray write would be seen there. The column moves on to 1 although nothing is stored.
    index = -1;
    AddSymbolForSelectionW(cells + 1, 3, L'a', index, column, extra, 1, 4);
    EXPECT_EQ(cells[0], L'-');
    EXPECT_EQ(index, -1);
    EXPECT_EQ(column, 1);
}

struct StoreCase
{
    int index, column, fromColumn, windowWidth, size;
    int answer, full;
    bool stored;
};

TEST(LineRoutines, AddCharToStrCutsAtTheFirstShownColumn)
{
    // The answer is the index for the next character: one more after a store, unchanged otherwise.
    // Full is set when the last cell is taken as well as when no cell was left. The left cut needs
    // both a first column and a window width, so column 2 with first column 3 is dropped at width
    // 50 but stored at width 0.
    const StoreCase cases[] = {
        {0, 0, 0, 0, 4, 1, 0, true},
        {3, 0, 0, 0, 4, 4, 1, true},  // the last cell fills the buffer
        {4, 0, 0, 0, 4, 4, 1, false}, // already full
        {-1, 0, 0, 0, 4, -1, 0, false},
        {1, 2, 3, 50, 4, 1, 0, false}, // scrolled off to the left
        {1, 3, 3, 50, 4, 2, 0, true},  // the first shown column
        {1, 2, 3, 0, 4, 2, 0, true},   // no window width: no cut
        {1, 2, 0, 50, 4, 2, 0, true},  // no first column: no cut
        {0, 0, 0, 0, 0, 0, 1, false},  // no cells
    };
    for (const StoreCase& c : cases) {
        // There is one cell more than the size of 4, so that a store at index 4 would land inside
        // the array and be noticed.
        wchar_t buffer[5] = {L'-', L'-', L'-', L'-', L'-'};
        int full = 0;
        EXPECT_EQ(AddCharToStr(buffer, c.index, c.column, L'x', c.fromColumn, c.windowWidth, c.size,
                               full),
                  c.answer)
            << c.index << " " << c.column;
        EXPECT_EQ(full, c.full) << c.index << " " << c.column;
        // Index -1 has no cell to look at, so cell 0 is checked in its place.
        const int at = c.index >= 0 && c.index < 5 ? c.index : 0;
        EXPECT_EQ(buffer[at] == L'x', c.stored) << c.index << " " << c.column;
    }
}

TEST(LineRoutines, AddCharToStrWithoutBufferStoresNothing)
{
    // The answer is the index passed in, and a missing buffer does not count as a full one.
    int full = 0;
    EXPECT_EQ(AddCharToStr(nullptr, 0, 0, L'x', 0, 0, 4, full), 0);
    EXPECT_EQ(full, 0);
}

struct LetterCase
{
    char letter;
    int first, second;
    char letter1, letter2;
};

TEST(LineRoutines, DifferenceLetterChoosesSidesAndShownLetters)
{
    // Either letter of a pair gives the same result: d and e turn on the first side, a and b the
    // second, and c both. Case matters, so C is treated like any unknown letter: both sides are
    // cleared and the letters keep the '?' they held before the call.
    const LetterCase cases[] = {
        {'c', 1, 1, 'c', 'c'}, {'d', 1, 0, 'd', 'e'}, {'e', 1, 0, 'd', 'e'}, {'a', 0, 1, 'b', 'a'},
        {'b', 0, 1, 'b', 'a'}, {'x', 0, 0, '?', '?'}, {0, 0, 0, '?', '?'},   {'C', 0, 0, '?', '?'},
    };
    for (const LetterCase& c : cases) {
        // Starting from 9 shows that the sides are written for unknown letters too, rather than
        // left at a 0 that was already there.
        int first = 9, second = 9;
        unsigned char l1 = '?', l2 = '?';
        GetDiffOnSymb(c.letter, first, second, &l1, &l2);
        EXPECT_EQ(first, c.first) << c.letter;
        EXPECT_EQ(second, c.second) << c.letter;
        EXPECT_EQ(l1, static_cast<unsigned char>(c.letter1)) << c.letter;
        EXPECT_EQ(l2, static_cast<unsigned char>(c.letter2)) << c.letter;

        // With one letter pointer missing neither letter is written.
        unsigned char only = '?';
        GetDiffOnSymb(c.letter, first, second, &only, nullptr);
        GetDiffOnSymb(c.letter, first, second, nullptr, &only);
        EXPECT_EQ(only, '?');
        EXPECT_EQ(first, c.first);
    }
}

struct LineEndCase
{
    unsigned char flags;
    bool crOnly;
};

TEST(LineRoutines, CROnlyNeedsCRWithoutLF)
{
    // Bit 0x80 marks CR and 0x40 marks LF, so 0xC0 is a CR LF end and not CR only. The other bits
    // have no say: 0x90 still answers true, and 0x3F, with neither bit, false.
    const LineEndCase cases[] = {
        {0x80, true},  {0x80 | 0x10, true}, {0xC0, false},
        {0x40, false}, {0x00, false},       {0x3F, false},
    };
    for (const LineEndCase& c : cases)
        EXPECT_EQ(IsCROnly(c.flags), c.crOnly) << int(c.flags);
}

// An item whose own text is "own\r\n" and whose edited text is "edited".
class ItemText : public ::testing::Test
{
protected:
    ItemText()
    {
        item.text = CopyLineText("own\r\n", 5);
        item.length = 5;
        item.edited = new EditedData;
        item.edited->text = CopyLineText("edited", 6);
        item.edited->length = 6;
    }
    // Frees whatever item points to at the end of the test. A test that hides item.edited must put
    // it back, and a replacement for item.text must come from CopyLineText like the first one.
    ~ItemText() override
    {
        delete item.edited;
        delete[] item.text;
    }
    // Takes over the copy and frees it, so the caller must not use the pointer again. The length
    // leaves out the two NUL bytes that must follow the text.
    std::string Take(char* copy, int length)
    {
        EXPECT_NE(copy, nullptr);
        if (!copy)
            return {};
        EXPECT_EQ(copy[length], '\0');
        EXPECT_EQ(copy[length + 1], '\0');
        std::string text(copy, length);
        delete[] copy;
        return text;
    }
    LineTableItem item;
};

struct ItemCase
{
    unsigned char flags;
    int ownText;
    bool hasEdited;
    const char* text;
    int edited;
};

TEST_F(ItemText, ChoosesOwnOrEditedText)
{
    // The edited mark tells about the item, not about the text returned: with 0x10 and edited data
    // it is 1 even when the own text comes back, be it through the argument or through flag 0x08.
    // Without edited data the mark is 0 and the own text is used.
    const ItemCase cases[] = {
        {0x00, 0, true, "own\r\n", 0}, {0x10, 0, true, "edited", 1},
        {0x10, 1, true, "own\r\n", 1},                                 // own text asked for
        {0x18, 0, true, "own\r\n", 1},                                 // own-text flag
        {0x08, 0, true, "own\r\n", 0}, {0x10, 0, false, "own\r\n", 0}, // edited without edited data
    };
    for (const ItemCase& c : cases) {
        item.flags = c.flags;
        EditedData* keep = item.edited;
        if (!c.hasEdited)
            item.edited = nullptr;
        int length = -1, edited = -1;
        const char* text = GetERLineFromItem(&item, c.ownText, &length, &edited, 0);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text, length), c.text) << int(c.flags) << " " << c.ownText;
        EXPECT_EQ(edited, c.edited) << int(c.flags) << " " << c.ownText;

        // A last argument of 1 gives a separate buffer, which the caller must free, here through
        // Take. The text obtained with 0 above is not freed.
        char* copy = GetERLineFromItem(&item, c.ownText, &length, &edited, 1);
        EXPECT_NE(copy, text);
        EXPECT_EQ(Take(copy, length), c.text);
        item.edited = keep;
    }
}

TEST_F(ItemText, CopyKeepsNulBytesAndEmptyTexts)
{
    delete[] item.text;
    item.text = CopyLineText("a\0b\n", 4);
    item.length = 4;
    int length = 0;
    char* copy = GetERLineFromItem(&item, 1, &length, nullptr, 1);
    EXPECT_EQ(Take(copy, length), std::string("a\0b\n", 4));

    // Only the length changes, the buffer keeps its four bytes. An empty text still gives a real
    // copy, made up of the two closing NULs, so null remains the sign that there is no text.
    item.length = 0;
    copy = GetERLineFromItem(&item, 1, &length, nullptr, 1);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(Take(copy, length), "");
}

TEST_F(ItemText, NullItemOrTextGivesNull)
{
    // Both start at 7 to show that a null item resets them to 0.
    int length = 7, edited = 7;
    EXPECT_EQ(GetERLineFromItem(nullptr, 0, &length, &edited, 1), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(edited, 0);

    // The edited text is chosen but missing. The answer is null, with no fall back to the own
    // text, and the edited mark is still 1. The length and edited pointers may themselves be null,
    // as the last call shows.
    item.flags = 0x10;
    delete[] item.edited->text;
    item.edited->text = nullptr;
    EXPECT_EQ(GetERLineFromItem(&item, 0, &length, &edited, 1), nullptr);
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(GetERLineFromItem(&item, 0, nullptr, nullptr, 0), nullptr);
}

TEST_F(ItemText, LengthBeyondAnIntIsRefused)
{
    // The text itself is never read for a refused length.
    item.length = 3'000'000'000ULL;
    // A 32-bit int ends at 2,147,483,647, so 3,000,000,000 cannot be reported through the length
    // pointer. The buffer holds just five bytes, and copying by that length would run far past it.
    int length = 7;
    EXPECT_EQ(GetERLineFromItem(&item, 1, &length, nullptr, 1), nullptr);
    EXPECT_EQ(length, 0);
    item.length = 5;

    item.flags = 0x10;
    // A negative length of the edited text is refused in the same way: a null answer and a
    // reported length of 0.
    item.edited->length = -1;
    EXPECT_EQ(GetERLineFromItem(&item, 0, &length, nullptr, 1), nullptr);
    EXPECT_EQ(length, 0);
    item.edited->length = 6;
}

} // namespace
