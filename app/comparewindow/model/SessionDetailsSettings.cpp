/*
 * Lays a session record over a set of base settings; fields the record leaves unset, or that do
 * not belong to its mode, keep the base's value.
 */
#include "comparewindow/model/SessionDetailsSettings.h"

#include "sessions/zdSessionDetails.h"

#include <utility>

stSessionSettings SettingsFromDetails(const zdSessionDetails& details, stSessionSettings base)
{
    stSessionSettings settings = std::move(base);
    settings.guid = details.m_strUUID;
    settings.name = details.m_strName;
    settings.mode = details.m_nCompareMode;
    // Sides count from 1 and panes from 0, so side 3 fills panes[2]. All three are written
    // whatever the mode.
    for (int side = 1; side <= 3; ++side) {
        const zdSessionSide& from = details.Side(side);
        stSessionPane& pane = settings.panes[side - 1];
        pane.path = from.path;
        pane.hasObject = !from.path.empty();
        pane.hasTitle = from.hasTitle;
        pane.title = from.title;
    }
    settings.ignore = details.m_stIgnore;
    settings.showMode = details.m_nShowMode;
    const unsigned char vertical = details.m_bVertical ? 1 : 0;
    // Each layout has its own orientation flag, and only the one of this mode changes.
    if (settings.mode == 4)
        settings.verticalText3 = vertical;
    else if (settings.mode == 3)
        settings.verticalText = vertical;
    else if (IsBinaryMode(settings.mode))
        settings.verticalBinary = vertical;
    // A negative method means the record sets none; 0 is a real value and replaces the base's.
    if (details.m_nFolderMethod >= 0)
        settings.folderCompareMethod = details.m_nFolderMethod;
    // Both recursion flags take the value, so it holds whichever of them the mode reads.
    if (details.m_nRecursive >= 0)
        settings.recursive = settings.recursive3 = details.m_nRecursive;
    return settings;
}
