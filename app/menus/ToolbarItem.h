// One entry of a toolbar: a command button or a separator.
#pragma once

#include "menus/CommandObject.h"

#include <wx/string.h>

#include <cstdint>

class CToolbarItem
{
public:
    CToolbarItem() = default;
    // Stores the command and derives the other fields from it (Initialize).
    explicit CToolbarItem(const CommandObject& command);

    // A separator item: label "Separator", the separator flag set, the rest empty.
    static CToolbarItem Separator();

    // Label (the command's label without its first "&"), separator flag (label
    // "Separator"), command id, and the picture's strip position with the no-image
    // flag from the command's bitmap id.
    void Initialize();

    wxString m_label;
    int m_commandId = 0;
    std::uint64_t m_imageIndex = 0;
    bool m_noImage = false;
    bool m_separator = false;
    CommandObject m_command;
};
