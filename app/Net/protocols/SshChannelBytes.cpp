/*
 * Moves bytes over a libssh2 channel and folds the library's return codes into one convention: a
 * positive count for bytes moved, 0 for nothing possible yet, -1 for a failure whose reason stays
 * in failure_. After a 0, Wait polls the socket until the call is worth repeating.
 */
#include "Net/protocols/SshChannelBytes.h"

#include <poll.h>

#include <cerrno>
#include <cstring>

namespace orv {

long SshChannelBytes::Send(const char* data, std::size_t size)
{
    const ssize_t sent = libssh2_channel_write(channel_, data, size);
    if (sent == LIBSSH2_ERROR_EAGAIN)
        return 0;
    return sent < 0 ? Failed(long(sent)) : long(sent);
}

long SshChannelBytes::Receive(char* data, std::size_t size)
{
    const ssize_t read = libssh2_channel_read(channel_, data, size);
    if (read == LIBSSH2_ERROR_EAGAIN)
        return 0;
    if (read < 0)
        return Failed(long(read));
    // A read of 0 means the end only when the channel reports EOF; otherwise no data has come yet.
    if (read == 0 && libssh2_channel_eof(channel_)) {
        failure_ = "The server ended the SFTP session.";
        return -1;
    }
    return long(read);
}

bool SshChannelBytes::Wait(bool sending, int timeoutMs)
{
    // The library says what its last call waited for; a window update may have to
    // be read before more can be sent.
    const int directions = libssh2_session_block_directions(session_);
    short events = 0;
    if (directions & LIBSSH2_SESSION_BLOCK_INBOUND)
        events |= POLLIN;
    if (directions & LIBSSH2_SESSION_BLOCK_OUTBOUND)
        events |= POLLOUT;
    // With no direction reported, poll would have no event to wake on, so reading is watched, and
    // writing too when sending.
    if (events == 0)
        events = short(POLLIN | (sending ? POLLOUT : 0));
    pollfd wait{socket_, events, 0};
    const int ready = ::poll(&wait, 1, timeoutMs);
    // A timeout or an interrupting signal also gives true, so true does not promise that the
    // socket is ready.
    if (ready < 0 && errno != EINTR) {
        failure_ = std::strerror(errno);
        return false;
    }
    return true;
}

long SshChannelBytes::Failed(long code)
{
    char* message = nullptr;
    libssh2_session_last_error(session_, &message, nullptr, 0);
    failure_ = message && *message ? message : "SSH error " + std::to_string(code);
    return -1;
}

} // namespace orv
