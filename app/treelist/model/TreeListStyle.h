// The style bits, hit-test flags and image states of the tree-list control, with the
// values the toolkit's tree control gives them, so the display-free rows can use them
// without the toolkit's window headers (the window side checks they agree).
#pragma once

namespace treelist {

constexpr long kHasButtons = 0x0001;
constexpr long kNoLines = 0x0004;
constexpr long kLinesAtRoot = 0x0008;
constexpr long kTwistButtons = 0x0010;
constexpr long kMultiple = 0x0020;
constexpr long kVariableRowHeight = 0x0080;
constexpr long kRowLines = 0x0400;
constexpr long kHideRoot = 0x0800;
constexpr long kColumnLines = 0x1000;
constexpr long kFullRowHighlight = 0x2000;
// Row texts come from the control's text callback.
constexpr long kVirtualTexts = 0x4000;

constexpr int kHitAbove = 0x0001;
constexpr int kHitBelow = 0x0002;
constexpr int kHitNowhere = 0x0004;
constexpr int kHitOnButton = 0x0008;
constexpr int kHitOnIcon = 0x0010;
constexpr int kHitOnIndent = 0x0020;
constexpr int kHitOnLabel = 0x0040;
constexpr int kHitOnRight = 0x0080;
constexpr int kHitToLeft = 0x0200;
constexpr int kHitToRight = 0x0400;
constexpr int kHitUpperPart = 0x0800;
constexpr int kHitLowerPart = 0x1000;
// On a cell of a column other than the tree's.
constexpr int kHitOnColumn = 0x2000;

// The main column's image slots.
enum ItemIcon
{
    kIconNormal = 0,
    kIconSelected = 1,
    kIconExpanded = 2,
    kIconSelectedExpanded = 3,
    kIconSlots = 4
};

// Column alignments, as the toolkit's flags.
constexpr int kAlignLeft = 0x0000;
constexpr int kAlignRight = 0x0200;
constexpr int kAlignCentre = 0x0900;

} // namespace treelist
