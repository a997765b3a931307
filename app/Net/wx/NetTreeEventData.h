// The payload of the remote tree's own deferred delete and edit events: the serial of
// the item they apply to (see NetTreeItemData).
#pragma once

#include <wx/clntdata.h>

#include <cstdint>

namespace orv {

class NetTreeEventData : public wxClientData
{
public:
    explicit NetTreeEventData(std::uint64_t serial) : m_serial(serial) {}

    const std::uint64_t m_serial;
};

} // namespace orv
