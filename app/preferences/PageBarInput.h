// The preferences' page bar (the page book's row of pictures and labels) as a person
// uses it from the keyboard: Left and Right go to the page beside the shown one. The
// toolkit's icon list moves by a column's worth of items, which in a single row skips
// pages.
#pragma once

class wxListbook;

void TakePageBarInput(wxListbook& book);
