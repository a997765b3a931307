// Ports on 127.0.0.1 for the servers the tests start: picked free by binding port 0,
// so parallel test programs do not meet.
#pragma once

#include <string>

int FreeLoopbackPort();
// A socket bound to the loopback port (0 picks one, then written back), listening when
// asked; -1 when it cannot be had. The caller closes it.
int LoopbackSocket(int& port, bool listening);
// The first of count consecutive ports that are all free now.
int FreeLoopbackPortRange(int count);
bool LoopbackAccepts(int port);
// A connection to the loopback port, or -1. The caller closes it.
int LoopbackConnection(int port);
// Whether a unix socket at path accepts a connection.
bool UnixSocketAccepts(const std::string& path);
