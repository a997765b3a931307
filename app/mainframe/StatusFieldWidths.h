// The widths of the main window's status bar fields that show every text whole: the
// mode's widths stand where the texts fit them, a fixed field grows to a longer text,
// and a proportional field keeps the room of its own text, taken from what the other
// proportional fields have to spare, then from the fixed fields' room past their texts,
// and on a bar too narrow for every text from the fixed fields grown past the mode's
// widths.
#pragma once

#include <array>

constexpr int kStatusFields = 5;
using StatusWidths = std::array<int, kStatusFields>;

// widths: the mode's (negative: a share of what the fixed fields leave, positive: the
// least pixels); needs: the pixels each field's text takes, 0 for none; bar: the pixels
// the fields share. The first proportional field stays proportional, so the fields still
// fill the bar.
StatusWidths FitStatusWidths(const StatusWidths& widths, const StatusWidths& needs, int bar);
