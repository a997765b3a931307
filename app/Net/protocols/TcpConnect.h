// A TCP connection to a host's port, trying each address the name has (IPv6 and
// IPv4) in turn, each within the time given.
#pragma once

#include <string>

namespace orv {

// The connected socket, non-blocking, closed on exec and sending each write at once
// (no Nagle delay); -1 with the reason in
// failure. unknownHost is set when the name has no address.
int ConnectTcp(const std::string& host, int port, int timeoutMs, std::string& failure,
               bool& unknownHost);

} // namespace orv
