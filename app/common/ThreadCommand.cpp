/*
 * Defines the counter and two kinds, numbered in definition order.
 */
#include "common/ThreadCommand.h"

namespace orv {

std::atomic<int> ThreadCommand::counter_{0};

const ThreadCommand ThreadExitCmd;
const ThreadCommand ThreadIdleCmd;

} // namespace orv
