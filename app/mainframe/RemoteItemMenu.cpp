#include "mainframe/RemoteItemMenu.h"

#include <wx/intl.h>

std::vector<RemoteItemMenuEntry> RemoteItemMenuEntries(orv::FileItemType type, int sessionMode)
{
    std::vector<RemoteItemMenuEntry> entries;
    if (type == orv::FileItemTypeAccount || type == orv::FileItemTypeUpDir ||
        type == orv::FileItemTypeStatus)
        return entries;
    if (sessionMode > 0) {
        entries.push_back({29000, _("Load into the First Frame"), 30001});
        entries.push_back({29001, _("Load into the Second Frame"), 30002});
        if (sessionMode == 2 || sessionMode == 4)
            entries.push_back({29002, _("Load into the Third Frame"), 30003});
        entries.push_back({});
    }
    entries.push_back({29003, _("Load in new Session"), 30219});
    entries.push_back({29004, _("Load in new 3-way Session"), 30080});
    entries.push_back({});
    return entries;
}
