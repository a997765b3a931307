// The change list of the second pane pair is computed with its sides swapped (the
// third file against the copy of the middle file) and then mirrored, so that side 1
// is the middle file. The missing-line lists are already stored swapped by the
// engine and stay as they are.
#pragma once

struct change_info;
class zdxResult;

// Swaps the two line ranges; 'a' and 'd' trade places, so do 'f' and 'g'.
void MirrorChangeRecord(change_info& record);
// Mirrors every record of the list.
void MirrorChangeList(zdxResult& list);
