// A right-click menu as one line, as a person reads it: items by label ("!" marks a
// disabled one), "-" a separator, a submenu as label{...}; with ids, each item also
// gives its command id and picture as label=id/picture.
#pragma once

#include "mainframe/ContextMenuModel.h"

#include <string>
#include <vector>

inline std::string MenuOutline(const std::vector<zdxContextMenuEntry>& menu, bool ids = false)
{
    std::string text;
    for (const zdxContextMenuEntry& entry : menu) {
        if (!text.empty())
            text += '|';
        if (entry.kind == zdxContextMenuEntry::kSeparator)
            text += '-';
        else if (entry.kind == zdxContextMenuEntry::kSubmenu)
            text += entry.label.ToStdString() + "{" + MenuOutline(entry.children, ids) + "}";
        else
            text += (entry.enabled ? "" : "!") + entry.label.ToStdString() +
                    (ids ? "=" + std::to_string(entry.id) + "/" + std::to_string(entry.image)
                         : std::string());
    }
    return text;
}
