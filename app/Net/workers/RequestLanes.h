// Several remote requests at once: tasks 0..count-1 taken in order by up to lanes
// threads, the caller's among them, each lane running one task at a time. The call
// returns when every task started has ended. On the interface thread the caller goes
// on handling its events through pump while the other lanes run, since their answers
// arrive there. A task that answers false ends the taking of new ones.
#pragma once

#include <cstddef>
#include <functional>

namespace orv {

void RunInLanes(std::size_t count, std::size_t lanes, const std::function<bool(std::size_t)>& task,
                const std::function<void()>& pump);

} // namespace orv
