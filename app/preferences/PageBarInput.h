// The preferences' page bar (the page book's row of pictures and labels) as a person
// uses it: Left and Right go to the page beside the shown one (the toolkit's icon list
// moves by a column's worth of items, which in a single row skips pages), and a click
// anywhere in a page's cell shows that page (the list takes only clicks on the picture
// or the label, and a click beside a picture leaves no page chosen).
#pragma once

class wxListbook;

void TakePageBarInput(wxListbook& book);
