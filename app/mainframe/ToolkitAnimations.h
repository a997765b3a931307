// The toolkit animates some of its parts on its own, above all the overlay scroll bars,
// which fade in when a pane scrolls and out two seconds later. Every frame of a fade
// repaints the whole pane under the bar, so a window left alone would keep a core busy
// for a second after each scroll. The program switches those animations off: a part
// then shows or hides at once, and a window paints only when something changed.
#pragma once

// After the toolkit has opened the display.
void SwitchOffToolkitAnimations();
