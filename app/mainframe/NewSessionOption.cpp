/*
 * Works out a centred position from inclusive pixel edges and turns a fixed table into popup
 * entries; neither function keeps state or touches a window.
 */
#include "mainframe/NewSessionOption.h"

#include <wx/intl.h>

zdxNewSessionPlacement PlaceNewSessionOption(int left, int top, int width, int height,
                                             int pictureWidth, int pictureHeight, int bannerWidth,
                                             int bannerHeight, bool show)
{
    zdxNewSessionPlacement placement;
    const int pairWidth = pictureWidth + kNewSessionGap + bannerWidth;
    if (pairWidth >= width)
        return placement;
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    // Positions are filled in even when show is false, so a hidden pair still moves.
    placement.shown = show;
    placement.moved = true;
    // With left 0, width 800, a picture 100 wide and a banner 200 wide, pairWidth is 330, cx 399,
    // pictureX 234 and bannerX 364.
    placement.pictureX = cx - pairWidth / 2;
    placement.pictureY = cy - pictureHeight / 2;
    placement.bannerX = placement.pictureX + pictureWidth + kNewSessionGap;
    placement.bannerY = cy - bannerHeight / 2;
    return placement;
}

std::vector<zdxContextMenuEntry> NewSessionPopupEntries()
{
    static const struct
    {
        // wxTRANSLATE only marks the text for extraction, so the entries carry the untranslated
        // label.
        const char* label;
        int id;
        int image;
    } kItems[] = {
        {wxTRANSLATE("Text"), 30055, 30075},          {wxTRANSLATE("3-Way Text"), 30056, 30076},
        {wxTRANSLATE("Binary (fast)"), 30057, 30077}, {wxTRANSLATE("Binary (smart)"), 30058, 30078},
        {wxTRANSLATE("Folder"), 30059, 30079},        {wxTRANSLATE("3-Way Folder"), 30060, 30080},
    };
    std::vector<zdxContextMenuEntry> entries;
    for (const auto& item : kItems) {
        zdxContextMenuEntry entry;
        entry.label = item.label;
        entry.id = item.id;
        entry.image = item.image;
        entries.push_back(entry);
    }
    return entries;
}
