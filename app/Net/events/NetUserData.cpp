#include "Net/events/NetUserData.h"

#include <utility>

namespace orv {

const NET_USER_DATA NET_USER_DATA_DEFAULT;

void NET_USER_DATA::Swap(NET_USER_DATA& other)
{
    std::swap(flags, other.flags);
    std::swap(target, other.target);
    std::swap(pane, other.pane);
    text.swap(other.text);
    includeFilters.swap(other.includeFilters);
    excludeFilters.swap(other.excludeFilters);
    std::swap(value, other.value);
    std::swap(pointer, other.pointer);
}

} // namespace orv
