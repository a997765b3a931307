// An SSH session's "sftp" subsystem channel as a byte stream that never blocks.
// The session owns the channel; this only moves bytes over it.
#pragma once

#include "Net/protocols/SftpByteChannel.h"

#include <libssh2.h>

namespace orv {

class SshChannelBytes : public SftpByteChannel
{
public:
    SshChannelBytes(LIBSSH2_SESSION* session, LIBSSH2_CHANNEL* channel, int socket)
        : session_(session), channel_(channel), socket_(socket)
    {
    }

    long Send(const char* data, std::size_t size) override;
    long Receive(char* data, std::size_t size) override;
    bool Wait(bool sending, int timeoutMs) override;
    std::string Failure() const override { return failure_; }

private:
    long Failed(long code);

    LIBSSH2_SESSION* session_;
    LIBSSH2_CHANNEL* channel_;
    int socket_;
    std::string failure_;
};

} // namespace orv
