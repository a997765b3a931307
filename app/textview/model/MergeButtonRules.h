// The small merge buttons in the link panes: which picture each shows, where the
// picture sits, which buttons the compare window shows and what a click merges.
// Display-free.
#pragma once

#include <wx/string.h>

namespace textview {

// Ids of the eight buttons: four in the link pane between panes 1 and 2, then four
// between panes 2 and 3.
constexpr int kMergeButtonFirstId = 1148;
constexpr int kMergeButtonLastId = 1155;
constexpr int kMergeButtonWidth = 13;
constexpr int kMergeButtonHeight = 15;

// The built-in picture of an icon index (0 to 7), or of its disabled variant; empty
// for any other index.
wxString MergeButtonImageName(int index, bool enabled);

struct ImagePlace
{
    int x = 0;
    int y = 0;
    bool operator==(const ImagePlace& o) const { return x == o.x && y == o.y; }
};

// The top left corner of a picture of imageW x imageH centred in a client area.
ImagePlace MergeButtonImagePlace(int clientX, int clientY, int clientW, int clientH, int imageW,
                                 int imageH);

// The top left corner of a button in its link pane of width x height: panes side by
// side (a vertical strip) put the four buttons of a pair in a column, two above the
// middle and two below; stacked panes (a horizontal strip) put them in a row, two
// left of the middle and two right. Each button keeps its place whichever are shown.
ImagePlace MergeButtonPlace(int id, int width, int height, bool sideBySide);

// The link pane of a button id: 1 between panes 1 and 2, 2 between panes 2 and 3, 0
// for ids that are no merge button.
int MergeButtonPair(int id);

// The icon index the compare window gives a button; -1 for a button without one in
// that merge style.
int MergeButtonIcon(int id, bool lineModeMerge, bool panesStacked);

// What the session allows the buttons.
struct MergeButtonSession
{
    int compareMode = 0;
    bool buttonsOnSplitter = true; // the "Merge Buttons on Splitter" setting
    bool lineModeMerge = false;
    bool threeWay = false;
};

// Whether the compare window shows a button.
bool MergeButtonShown(int id, const MergeButtonSession& session);

enum class MergeAction
{
    None,
    LeftToRight,
    RightToLeft,
    LeftToRightBefore,
    LeftToRightAfter,
    RightToLeftBefore,
    RightToLeftAfter,
};

// What a click on a button merges; None in folder comparisons, with the buttons off,
// for a pair the comparison does not have, without an active line in the button's
// pair (activeLine below 0) or for a line-style button without line-style merging.
MergeAction MergeButtonClickAction(int id, const MergeButtonSession& session, int activeLine);

} // namespace textview
