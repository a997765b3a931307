// Where the characters of the one-line editor stand: the form each is drawn in,
// pixel to character and back from the first visible character, and the horizontal
// scroll that keeps the caret inside the text area. A line end (CR or LF) stops every
// walk. Display-free: widths come from the caller.
#pragma once

#include <functional>
#include <string>

namespace textview {

// What the editor draws for ch: with whitespace marks a space is "·", a 0 "¤" and a
// CR (inside the line) "±", without them each is a space; a tab is a space either way.
char32_t VisibleForm(char32_t ch, bool showMarks);
std::u32string VisibleText(const std::u32string& text, bool showMarks);

// The pixel width of one character as drawn (its visible form).
using CharWidth = std::function<int(char32_t ch)>;

struct LineEditHit
{
    int index = 0;  // the character reached
    int offset = 0; // its left edge, relative to the first visible character
};

// The character under pixel x of the text area: the one whose right edge is past x,
// so a click on its right half still puts the caret before it; the length past the
// end. False for an empty text.
bool NearestPosition(const std::u32string& text, int first, int x, const CharWidth& width,
                     LineEditHit& hit);
// The left edge of character target (capped at the length and at a line end); a
// target left of first has a negative offset.
LineEditHit NearestPixel(const std::u32string& text, int first, int target, const CharWidth& width);

// The first visible character after the caret moved: unchanged while the caret
// stands at least one average width right of the left edge and left of rightLimit;
// otherwise moved by whole average widths, never below 0. average <= 0 scrolls nothing.
int ScrolledFirstVisible(int length, int first, int caret, double average, int rightLimit);

} // namespace textview
