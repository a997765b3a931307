/*
 * Adds the margin to every column, sums all but the name column, then gives the name column the
 * rest of the share or, where that is too little, limits it and derives a scale. The returned
 * widths are unscaled and fit the share only once multiplied by that scale.
 */
#include "reports/FolderPrintColumns.h"

#include <algorithm>

FolderPrintLayout LayOutFolderPrintColumns(const std::vector<FolderPrintColumn>& columns, int share)
{
    constexpr int kName = 1;
    FolderPrintLayout layout;
    int fixed = 0;
    int nameAt = -1;
    for (const FolderPrintColumn& column : columns) {
        layout.widths.push_back(column.widest + kPrintTextMargin);
        if (column.id == kName)
            nameAt = static_cast<int>(layout.widths.size()) - 1;
        else
            fixed += layout.widths.back();
    }
    if (nameAt < 0) {
        if (fixed > share)
            layout.scale = fixed > 0 ? static_cast<double>(std::max(share, 0)) / fixed : 1.0;
        return layout;
    }
    const int widest = layout.widths[nameAt];
    if (fixed + widest <= share) {
        layout.widths[nameAt] = share - fixed;
        return layout;
    }
    // Too narrow: the names stay whole while the font need not shrink past
    // kPrintLeastScale; beyond that the longest of them are cut.
    const int atLeastScale = static_cast<int>(std::max(share, 0) / kPrintLeastScale);
    // Share 600 allows 1000 unscaled units: fixed 700 and widest 500 give a name of 300 and scale
    // 0.6. Fixed 950 would leave 50, so the floor of 120 applies and the scale drops to about
    // 0.56.
    const int name = std::clamp(atLeastScale - fixed, std::min(widest, kPrintNameFloor), widest);
    layout.widths[nameAt] = name;
    layout.scale = static_cast<double>(std::max(share, 0)) / (fixed + name);
    return layout;
}
