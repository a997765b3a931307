// Ports on 127.0.0.1 for the servers the tests start: picked free by binding port 0,
// so parallel test programs do not meet.
#pragma once

#include <string>

int FreeLoopbackPort();
// The first of count consecutive ports that are all free now.
int FreeLoopbackPortRange(int count);
bool LoopbackAccepts(int port);
// Whether a unix socket at path accepts a connection.
bool UnixSocketAccepts(const std::string& path);
