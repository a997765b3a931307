#include "Net/events/NetEventData.h"

#include <utility>

namespace orv {

void NetEventData::Swap(NetEventData& other)
{
    NetEventData held(std::move(other));
    other = std::move(*this);
    *this = std::move(held);
}

} // namespace orv
