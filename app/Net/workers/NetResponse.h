// The payload of a command's answer: what the protocol object holds after running it,
// the identity it ran under, and the record's caller data.
#pragma once

#include "Net/events/NetEventData.h"

#include <memory>

namespace orv {

class NET_THREAD_FILE_COMMAND_PARAMS;
class NetProtocolFileBased;

std::unique_ptr<NetEventData> MakeResponse(NetProtocolFileBased& protocol,
                                           const NET_THREAD_FILE_COMMAND_PARAMS& command,
                                           bool success);

} // namespace orv
