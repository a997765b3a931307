// A row's text on paper, where nothing scrolls: a line wider than its printed width goes
// on over as many printed lines as it needs, each the next characters of the text that
// fit whole, with its own runs, the line number on the first only.
#pragma once

#include "textview/model/RowContent.h"

#include <functional>
#include <vector>

namespace textview {

// The first character of each printed line of a text of length characters, where
// measure(begin, end) is the width of characters [begin, end) and a line holds width;
// a line takes at least one character. {0} for an empty text.
std::vector<int> PrintedBreaks(int length, int width,
                               const std::function<int(int begin, int end)>& measure);

// The printed line of row holding its display characters [begin, end); a continuation
// shows no line number, marker or bookmark of its own.
RowContent PrintedPiece(const RowContent& row, int begin, int end, bool continuation);

} // namespace textview
