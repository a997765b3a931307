/*
 * Small helpers that hold no state of their own: callers pass in the buffer position, column and
 * flags, and get them back advanced. The buffer writers check the index against the size before
 * each store, so a full buffer loses characters but is not overrun. The item helpers pick between
 * an item's own and edited text, then hand out that pointer or a copy.
 */
#include "textmodel/LineRoutines.h"

#include "services/BoundedCopy.h"

#include <climits>
#include <cstdint>

namespace {

constexpr wchar_t kNulMark = 0x00A4;
constexpr wchar_t kSpaceMark = 0x00B7;
constexpr wchar_t kTabMark = 0x00BB;

void Write(wchar_t* buffer, int size, wchar_t character, int& index)
{
    if (index >= 0 && index < size) {
        buffer[index] = character;
        ++index;
    }
}

struct LineText
{
    char* text = nullptr;
    std::int64_t length = 0;
    int edited = 0;
};

// An own text still reports the edited flag, but an item flagged as edited that has no edit record
// reports 0 along with its own text.
LineText ChooseText(const LineTableItem& item, int ownText)
{
    const bool isEdited = (item.flags & zdxLineFlags::kEdited) != 0;
    if (ownText || (item.flags & zdxLineFlags::kOwnText))
        return {item.text, static_cast<std::int64_t>(item.length), isEdited ? 1 : 0};
    if (isEdited && item.edited)
        return {item.edited->text, item.edited->length, 1};
    return {item.text, static_cast<std::int64_t>(item.length), 0};
}

char* CopyText(const char* text, int length)
{
    if (!text)
        return nullptr;
    // The two extra bytes are zeroed, so the copy is terminated even though item texts may be
    // packed without a zero byte.
    char* copy = new char[length + 2]();
    ZD_strncpy_s(copy, length + 2, text, length, 1, nullptr);
    return copy;
}

} // namespace

int GetTabSpacesCount(int tabSize, int column)
{
    if (tabSize <= 0)
        return 1;
    if (column <= 0)
        return tabSize;
    // With a tab size of 4, column 5 gives 3 (on to column 8), and column 8 gives a full 4.
    return tabSize - column % tabSize;
}

void AddSymbolForSelectionW(wchar_t* buffer, int size, wchar_t character, int& index, int& column,
                            int& extra, int showMarks, int tabSize)
{
    if (!buffer)
        return;
    switch (character) {
    case L'\0':
        Write(buffer, size, showMarks ? kNulMark : L' ', index);
        ++column;
        break;
    case L' ':
        Write(buffer, size, showMarks ? kSpaceMark : L' ', index);
        ++column;
        break;
    case L'\t': {
        Write(buffer, size, showMarks ? kTabMark : L' ', index);
        const int n = GetTabSpacesCount(tabSize, column);
        // A tab at column 5 with size 4 fills three cells, adds 2 to extra and moves column to 8.
        // Column and extra advance by the full width even when the buffer ends part way.
        extra += n - 1;
        for (int i = 1; i < n; ++i)
            Write(buffer, size, L' ', index);
        column += n;
        break;
    }
    case L'\n':
    case L'\r':
        ++column;
        break;
    default:
        Write(buffer, size, character, index);
        ++column;
        break;
    }
}

int AddCharToStr(wchar_t* buffer, int index, int column, wchar_t character, int fromColumn,
                 int windowWidth, int size, int& full)
{
    const bool scrolledOff = fromColumn > 0 && windowWidth > 0 && column < fromColumn;
    if (buffer && index >= 0 && index < size && !scrolledOff)
        buffer[index++] = character;
    // Set also when the index was already at the end on entry; full is never cleared here, so the
    // caller resets it.
    if (index >= size)
        full = 1;
    return index;
}

void GetDiffOnSymb(signed char letter, int& first, int& second, unsigned char* letter1,
                   unsigned char* letter2)
{
    unsigned char shown1 = 0;
    unsigned char shown2 = 0;
    // Cleared before the switch, so an unknown letter leaves both sides unmarked.
    first = second = 0;
    switch (letter) {
    case 'c':
        first = second = 1;
        shown1 = shown2 = 'c';
        break;
    case 'd':
    case 'e':
        first = 1;
        shown1 = 'd';
        shown2 = 'e';
        break;
    case 'a':
    case 'b':
        second = 1;
        shown1 = 'b';
        shown2 = 'a';
        break;
    default:
        return;
    }
    if (letter1 && letter2) {
        *letter1 = shown1;
        *letter2 = shown2;
    }
}

char* GetERLineFromItem(const LineTableItem* item, int ownText, int* length, int* edited, int copy)
{
    if (length)
        *length = 0;
    if (edited)
        *edited = 0;
    if (!item)
        return nullptr;
    const LineText line = ChooseText(*item, ownText);
    if (edited)
        *edited = line.edited;
    // The margin of 2 keeps the copy's length + 2 within an int. By now edited is already set, so
    // it is reported even for a text refused here.
    if (line.length < 0 || line.length > INT_MAX - 2)
        return nullptr;
    if (length)
        *length = static_cast<int>(line.length);
    return copy ? CopyText(line.text, static_cast<int>(line.length)) : line.text;
}
