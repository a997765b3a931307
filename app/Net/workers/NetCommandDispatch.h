// What each file command does on the protocol object: the operation it calls with the
// record's fields, and whether it counts as a long command (a transfer or a batch).
// The worker's own commands (account settings, stop) and codes outside the commands
// have no entry.
#pragma once

namespace orv {

class NET_THREAD_FILE_COMMAND_PARAMS;
class NetProtocolFileBased;

struct NetFileCommand
{
    bool longCommand;
    // The operation's success; it may leave results in the record (the checksum
    // algorithm settled on).
    bool (*run)(NetProtocolFileBased& protocol, NET_THREAD_FILE_COMMAND_PARAMS& command);
};

// Null for a code without an operation.
const NetFileCommand* FindFileCommand(int code);

} // namespace orv
