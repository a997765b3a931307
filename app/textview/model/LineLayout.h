// How a line of a text pane is laid out for drawing: tabs expanded to the session's
// tab stops, the line end left out, and the line cut into runs of common and
// differing characters from its character differences, in display columns. The
// painter measures and draws each run as one piece of text, so wide characters,
// combining marks and right-to-left text keep their own shaping inside a run.
// Display-free.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CHighlightResult;

namespace textview {

struct DisplayLine
{
    std::wstring text; // what is drawn: tabs expanded, no line end
    // Display index at which character firstChar + i of the line starts; one more entry
    // for the end, so start[i + 1] - start[i] is the width of that character in cells.
    std::vector<int> start;
    // A part of a long line (LayOutPart): its first character, and the display column
    // of text[0]; both 0 for a whole line.
    int firstChar = 0;
    int firstColumn = 0;
};

// Which blanks and line ends a line shows as marks.
struct LineMarks
{
    bool tabsAndSpaces = false; // a tab as "\u00BB" and spaces, a space as "\u00B7", NUL "\u00A4"
    bool lineEnds = false;      // CR LF as "\u00B6", LF as "\u00AC", a CR line end as "\u00B1"
    bool crOnly = false;        // the line ends in CR even where it is stored as CR LF
};

// Where the line end of a decoded line starts (LineEndStart of the text model); the
// length when it has none.
size_t LineEndStart(const std::wstring& line);

// Characters up to the line end; each tab becomes spaces up to the next multiple of
// tabWidth (at least one). A NUL shows as "\u00A4", marks or not. A CR inside the
// line takes no column, or shows as the CR line-end mark with line ends marked. With
// marks, blanks show as marks, and the line end shows as one mark at its last
// character.
DisplayLine LayOutLine(const std::wstring& line, int tabWidth, const LineMarks& marks = {});

// The part of a line of UTF-8 text (length bytes) that shows from display column first
// on, at most count columns, laid out as LayOutLine lays the whole line out: what lies
// left of first is walked, not decoded, so that a row of a very long line costs what
// it shows. source receives the part's characters as decoded.
DisplayLine LayOutPart(const char* text, std::size_t length, int first, int count, int tabWidth,
                       const LineMarks& marks, std::wstring& source);

// A range of characters that differ, 0-based, end excluded.
struct CharRange
{
    int begin = 0;
    int end = 0;
    bool operator==(const CharRange& o) const { return begin == o.begin && end == o.end; }
};

// The differing characters of one side of a pair of lines: side 1 takes the blocks
// lettered 'c' and 'd' (their first-side ranges), side 2 those lettered 'a' and 'c'.
// Positions in the blocks count from 1 with both ends included; empty ranges are
// dropped; the result is sorted and overlapping ranges joined.
std::vector<CharRange> DifferingRanges(CHighlightResult& cursor, bool side1);

struct TextRun
{
    int begin = 0; // display indices, end excluded
    int end = 0;
    bool differs = false;
    bool selected = false; // inside the editing selection
    bool operator==(const TextRun& o) const
    {
        return begin == o.begin && end == o.end && differs == o.differs && selected == o.selected;
    }
};

// The line from display column first on, at most count columns (count < 0: to the
// end), cut into runs; empty runs are left out.
std::vector<TextRun> LineRuns(const DisplayLine& line, const std::vector<CharRange>& differing,
                              int first, int count);

// The parts of runs between display columns from and to (end excluded).
std::vector<TextRun> RunsBetween(const std::vector<TextRun>& runs, int from, int to);

// The display indices [from, to) of the selected characters [begin, end) of a line
// (end < 0: to the line's end); a line-end mark at the end is never selected.
std::pair<int, int> SelectedSpan(const DisplayLine& line, int begin, int end, bool lineEndShown);
// runs with the display indices [from, to) cut out as selected runs.
std::vector<TextRun> MarkSelected(const std::vector<TextRun>& runs, int from, int to);

// The characters of the first bytes bytes of UTF-8 text (length bytes): a byte offset
// into the line as a character index.
int CharactersInUtf8(const char* text, int length, int bytes);

// The text of the line-number column: the real line, empty for a padding row (0).
std::wstring LineNumberText(int realLine);
// The characters the line-number column needs for the highest line (at least 1).
int LineNumberDigits(long long highestLine);

} // namespace textview
