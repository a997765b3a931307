// What one item of the remote tree stands for. The serial names the item for work
// done later: a tree item id is a pointer into the tree and dangles once a listing
// has replaced the item, a serial is simply not found any more.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/treebase.h>

#include <cstdint>

namespace orv {

class NetTreeItemData : public wxTreeItemData
{
public:
    NetTreeItemData(const orv::FileItem& item, int displayType, std::uint64_t serial)
        : m_item(item), m_displayType(displayType), m_serial(serial)
    {
    }

    orv::FileItem m_item;
    int m_displayType;
    const std::uint64_t m_serial;
};

} // namespace orv
