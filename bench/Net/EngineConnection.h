// A protocol object of the program's own for the bench site's servers, checking
// their certificate and host key as the program does.
#pragma once

#include "Net/RemoteBenchSite.h"

#include "Net/protocols/NetProtocolCurl.h"

#include <memory>

std::unique_ptr<orv::NetProtocolCurl> Connection(RemoteProtocol protocol);
