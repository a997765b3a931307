/*
 * Turns the application's accelerator list into toolkit entries, one modifier bit at a time, and
 * sets them on a window as one table.
 */
#include "menus/wx/AcceleratorTable.h"

#include <wx/window.h>

namespace {

int ToolkitFlags(int flags)
{
    int toolkit = wxACCEL_NORMAL;
    if (flags & kAccelAlt)
        toolkit |= wxACCEL_ALT;
    // wxACCEL_CTRL means the Command key on macOS and wxACCEL_RAW_CTRL the Control key there, so
    // the two flags are mapped apart.
    if (flags & kAccelCmd)
        toolkit |= wxACCEL_CTRL;
    if (flags & kAccelShift)
        toolkit |= wxACCEL_SHIFT;
    if (flags & kAccelCtrl)
        toolkit |= wxACCEL_RAW_CTRL;
    return toolkit;
}

} // namespace

std::vector<wxAcceleratorEntry> AcceleratorEntries(const zdxAccelList& list)
{
    std::vector<wxAcceleratorEntry> entries;
    for (const zdxAccelEntry& entry : list)
        if (entry.keyCode != 0)
            entries.emplace_back(ToolkitFlags(entry.flags), entry.keyCode, entry.commandId);
    return entries;
}

void InstallAcceleratorTable(wxWindow& window, const zdxAccelList& list)
{
    // The test is on the list, not on the filtered entries: a list whose entries have key code 0
    // throughout still replaces the window's table.
    if (list.empty())
        return;
    const std::vector<wxAcceleratorEntry> entries = AcceleratorEntries(list);
    window.SetAcceleratorTable(
        wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}
