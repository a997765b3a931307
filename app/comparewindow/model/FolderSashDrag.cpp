/*
 * Computes new column widths from one drag without touching any window; the remembered third width
 * goes in by value and comes back only in the result, so the caller has to keep it.
 */
#include "comparewindow/model/FolderSashDrag.h"

#include "comparewindow/model/PaneSizing.h"

#include <algorithm>

stFolderColumns FolderSashDrag(int sashId, bool threeWay, int windowWidth, int dragWidth,
                               const int (&now)[3], int rememberedThird)
{
    stFolderColumns columns;
    columns.rememberedThird = rememberedThird;
    const stPaneLimits limits = PaneLimits(windowWidth, 0, threeWay ? 5 : 1);
    const int dragged = limits.ClampWidth(dragWidth);
    // What is left for the middle column, never narrower than the limit allows.
    const auto rest = [&](int used) { return std::max(limits.minWidth, windowWidth - used); };
    if (sashId == kFolderSashIds[1]) {
        const int left = now[0];
        columns.widths[1] = dragged;
        if (threeWay) {
            columns.widths[2] = rest(dragged + left);
            columns.rememberedThird = columns.widths[2];
        }
    } else if (sashId == kFolderSashIds[0]) {
        // In a 1000 wide 3-way window with 250 remembered, dragging the left edge to 300 gives
        // 300, 450 and 250. In 2-way third stays 0 and the second column takes 700.
        int third = 0;
        if (threeWay) {
            if (columns.rememberedThird == 0)
                columns.rememberedThird = now[2];
            third = std::max(columns.rememberedThird, now[2]);
            columns.widths[2] = third;
        }
        columns.widths[0] = dragged;
        columns.widths[1] = rest(dragged + third);
    } else {
        // Any other sash leaves the widths at -1 and changed false.
        return columns;
    }
    columns.changed = true;
    return columns;
}
