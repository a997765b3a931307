// A byte stream to an SFTP server that never blocks: the "sftp" subsystem channel
// of an SSH session, or a pipe to a server process.
#pragma once

#include <cstddef>
#include <string>

namespace orv {

class SftpByteChannel
{
public:
    virtual ~SftpByteChannel() = default;

    // Bytes taken; 0 when the channel can take none now; -1 on failure.
    virtual long Send(const char* data, std::size_t size) = 0;
    // Bytes read; 0 when none are waiting now; -1 on failure or when the server
    // ended the stream.
    virtual long Receive(char* data, std::size_t size) = 0;
    // Waits at most timeoutMs until bytes may move. sending says bytes wait to go;
    // an SSH channel may have to read to send and the other way round, so it
    // decides what it waits for. False on failure.
    virtual bool Wait(bool sending, int timeoutMs) = 0;
    // Why the last call failed.
    virtual std::string Failure() const = 0;
};

} // namespace orv
