// Which page of the legend pane a compare mode shows, and what its show-mode radio
// buttons say for a show mode.
#pragma once

namespace zdLegend {

constexpr int kFolderPage = 0;
constexpr int kTextBinaryPage = 1;
constexpr int kNoPage = -1;

// Folder modes 1, 2, 7: the folder page; text 3, 4 and binary 5, 6: the text and
// binary page; kNoPage for any other value.
int PageForMode(int mode);

struct ShowModeButtons
{
    bool checked[3] = {false, false, false}; // "Show all", "differences", "matching"
    bool enabled = false;
};
// showMode 0, 1 or 2, or -1 without a compare window.
ShowModeButtons ButtonsForShowMode(int showMode);

// The view command of a radio button 0 to 2 (30032 to 30034), and back (-1 when the
// id is none of them).
int ShowModeCommand(int button);
int ButtonOfCommand(int commandId);

} // namespace zdLegend
