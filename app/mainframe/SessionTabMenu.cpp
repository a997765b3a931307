/*
 * Builds the menu as plain data: small helpers fill one entry each, a submenu holds its own
 * entries as children, and the whole list is returned by value with nothing kept between calls.
 * Labels are only marked by wxTRANSLATE, which yields the literal unchanged, so the text here is
 * still untranslated.
 */
#include "mainframe/SessionTabMenu.h"

#include <wx/intl.h>

namespace {

zdxContextMenuEntry Item(const char* label, int id, int image, bool enabled = true)
{
    zdxContextMenuEntry entry;
    entry.label = label;
    entry.id = id;
    entry.image = image;
    entry.enabled = enabled;
    return entry;
}

zdxContextMenuEntry Separator()
{
    zdxContextMenuEntry entry;
    entry.kind = zdxContextMenuEntry::kSeparator;
    return entry;
}

// The new-session commands with the pictures of their compare modes.
zdxContextMenuEntry NewSessionSubmenu()
{
    zdxContextMenuEntry submenu;
    submenu.kind = zdxContextMenuEntry::kSubmenu;
    submenu.label = wxTRANSLATE("&New Session");
    // Here the picture differs from the command: Text runs 30055 but borrows picture 30075, the id
    // of the mode switch, whereas the tab's own items use one number for both.
    submenu.children = {
        Item(wxTRANSLATE("Text"), 30055, 30075),
        Item(wxTRANSLATE("3-Way Text"), 30056, 30076),
        Item(wxTRANSLATE("Binary (fast)"), 30057, 30077),
        Item(wxTRANSLATE("Binary (smart)"), 30058, 30078),
        Item(wxTRANSLATE("Folder"), 30059, 30079),
        Item(wxTRANSLATE("3-Way Folder"), 30060, 30080),
    };
    return submenu;
}

} // namespace

std::vector<zdxContextMenuEntry> SessionTabMenu(std::size_t tabCount)
{
    return {
        Item(wxTRANSLATE("Rename"), 30071, 30071),
        Separator(),
        Item(wxTRANSLATE("Save Active Session"), 30065, 30065),
        Item(wxTRANSLATE("Close Active Session"), 30068, 30068),
        Item(wxTRANSLATE("Close All Sessions"), 30069, 30069),
        Item(wxTRANSLATE("Close All Sessions Except This"), 30070, 30070, tabCount > 1),
        Item(wxTRANSLATE("Session Properties..."), 30067, 30067),
        Separator(),
        NewSessionSubmenu(),
    };
}
