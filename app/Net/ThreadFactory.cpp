#include "Net/ThreadFactory.h"

#include "Net/NetThreadFileBased.h"
#include "Net/protocols/NetProtocolFileBased.h"
#include "Net/protocols/ProtocolFactory.h"

#include <stdexcept>

namespace orv {

NetThread* ThreadFactory(const AccountSettings& settings, std::shared_ptr<wxEvtHandler> handler)
{
    std::unique_ptr<NetProtocol> protocol;
    try {
        protocol = ProtocolFactory(settings, handler.get());
    } catch (const std::runtime_error&) {
        return nullptr;
    }
    auto* fileBased = dynamic_cast<NetProtocolFileBased*>(protocol.get());
    if (!fileBased)
        return nullptr;
    protocol.release();
    return new NetThreadFileBased(std::unique_ptr<NetProtocolFileBased>(fileBased),
                                  std::move(handler));
}

} // namespace orv
