// The Edit menu's Find, Select All and Bookmarks... on the active compare window: the
// one modeless text find window, whose finds select the characters found in the
// active pane; the binary find dialog on the active pane; select-all of a focused
// path box or of the active pane's rows; and the bookmark dialog of a text session.
#pragma once

class ZandolinXFrame;

// The id of the text find window; the main window keeps at most one.
constexpr int kTextFindWindowId = 10055;

void BindFindCommands(ZandolinXFrame& frame);
