// The protocol event id that reports the outcome of a command code. Codes that
// report nothing of their own, and codes outside the commands, give the status id.
#pragma once

namespace orv {

int NetCmdToNetId(int command);

} // namespace orv
