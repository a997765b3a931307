// The curl program as the outside client of the loopback servers: the fixtures' own
// tests and the benchmarks run it. The login goes to curl on its standard input (a
// config read with -K -), never on its command line, where any process could read it.
#pragma once

#include "support/ProgramRun.h"

#include <string>
#include <vector>

struct CurlLogin
{
    std::string user;
    std::string password; // empty: none is sent (a key login)
};

// Runs curl -sS with args after the login; the exit status is curl's (0 when the
// transfer worked).
ProgramResult RunCurl(const CurlLogin& login, const std::vector<std::string>& args);
