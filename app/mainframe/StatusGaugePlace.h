// Where the progress gauge goes in the status bar's progress field: at the field's right
// end, after the progress text, at most 200 pixels past the text and within three
// quarters of the bar; too little room (49 pixels or less) shows no gauge.
#pragma once

#include <optional>

struct StatusGaugeRect
{
    int x = 0, y = 0, width = 0, height = 0;
};

// textWidth: the progress text's measured width (StatusTextWidth); barWidth: the whole
// bar's; reserve: room kept free at the field's right end (a button there).
std::optional<StatusGaugeRect> StatusGaugePlace(const StatusGaugeRect& field, int textWidth,
                                                int barWidth, int reserve);

// A text's width as the bar measures it: none for no text, else its extent and a margin.
int StatusTextWidth(int extent, bool empty);
