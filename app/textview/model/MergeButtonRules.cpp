/*
 * Derives a merge button's place, icon, visibility and click action from its id and the session's
 * settings, keeping no state. MergeButtonPair checks the id's range and names the link pane, while
 * Slot gives the position that the tables and the click switch go by. MergeButtonClickAction asks
 * MergeButtonShown first, so a hidden button merges nothing.
 */
#include "textview/model/MergeButtonRules.h"

namespace textview {

namespace {

// Position of a button inside its link pane, 0 to 3.
int Slot(int id)
{
    // Ids 1148 and 1152 both give 0. The id must not lie below the first one: the remainder would
    // be negative and no index for the tables.
    return (id - kMergeButtonFirstId) % 4;
}

bool IsFolderMode(int compareMode)
{
    return compareMode == 1 || compareMode == 2 || compareMode == 7;
}

// The outer two buttons of each link pane only merge line by line.
bool NeedsLineMode(int id)
{
    return Slot(id) == 0 || Slot(id) == 3;
}

} // namespace

wxString MergeButtonImageName(int index, bool enabled)
{
    static const char* const names[] = {
        "FromLeftFrame_png",     "FromRightFrame_png",    "Down_arrow_png",
        "Up_merge_png",          "LeftToRightBefore_png", "LeftToRightAfter_png",
        "RightToLeftBefore_png", "RightToLeftAfter_png",
    };
    // The bound follows the table's size; its order is the numbering that MergeButtonIcon returns.
    if (index < 0 || index >= static_cast<int>(sizeof names / sizeof names[0]))
        return wxString();
    return (enabled ? wxString() : wxString("dis")) + names[index];
}

ImagePlace MergeButtonImagePlace(int clientX, int clientY, int clientW, int clientH, int imageW,
                                 int imageH)
{
    return {(2 * clientX + clientW - 1) / 2 - imageW / 2 + 1,
            (2 * clientY + clientH - 1) / 2 - imageH / 2 + 1};
}

ImagePlace MergeButtonPlace(int id, int width, int height, bool sideBySide)
{
    constexpr int w = kMergeButtonWidth;
    constexpr int h = kMergeButtonHeight;
    if (sideBySide) {
        // For a height of 100 the tops are 16, 33, 52 and 69, which leaves 2 pixels within each
        // half and 4 across the middle.
        const int c = height / 2;
        const int tops[] = {c - 2 * h - 4, c - h - 2, c + 2, c + h + 4};
        return {(width - w) / 2, tops[Slot(id)]};
    }
    const int c = width / 2;
    const int lefts[] = {c - 2 * w - 12, c - w - 10, c + 10, c + w + 12};
    return {lefts[Slot(id)], (height - h) / 2};
}

int MergeButtonPair(int id)
{
    if (id < kMergeButtonFirstId || id > kMergeButtonLastId)
        return 0;
    return id - kMergeButtonFirstId < 4 ? 1 : 2;
}

int MergeButtonIcon(int id, bool lineModeMerge, bool panesStacked)
{
    // The range check has to come before Slot is used as an index.
    if (!MergeButtonPair(id))
        return -1;
    // Side by side, then one above the other.
    static const int lineIcons[4][2] = {{4, 7}, {5, 6}, {6, 5}, {7, 4}};
    static const int blockIcons[4][2] = {{-1, -1}, {0, 2}, {1, 3}, {-1, -1}};
    const int(&icons)[4][2] = lineModeMerge ? lineIcons : blockIcons;
    // Id 1149 has slot 1: in block style it gets icon 0 side by side and 2 stacked.
    return icons[Slot(id)][panesStacked ? 1 : 0];
}

bool MergeButtonShown(int id, const MergeButtonSession& session)
{
    const int pair = MergeButtonPair(id);
    if (!pair || !session.buttonsOnSplitter || (pair == 2 && !session.threeWay))
        return false;
    return !NeedsLineMode(id) || session.lineModeMerge;
}

MergeAction MergeButtonClickAction(int id, const MergeButtonSession& session, int activeLine)
{
    if (IsFolderMode(session.compareMode) || !MergeButtonShown(id, session) || activeLine < 0)
        return MergeAction::None;
    // Slots 0 and 3 get here only with line-style merging, which MergeButtonShown has checked, so
    // only the inner two choose by lineModeMerge.
    switch (Slot(id)) {
    case 0:
        return MergeAction::LeftToRightBefore;
    case 1:
        return session.lineModeMerge ? MergeAction::LeftToRightAfter : MergeAction::LeftToRight;
    case 2:
        return session.lineModeMerge ? MergeAction::RightToLeftBefore : MergeAction::RightToLeft;
    default:
        return MergeAction::RightToLeftAfter;
    }
}

} // namespace textview
