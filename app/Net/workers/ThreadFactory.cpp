#include "Net/workers/ThreadFactory.h"

#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/ProtocolFactory.h"
#include "Net/workers/NetThreadFileBased.h"

#include <stdexcept>

namespace orv {

NetThread* ThreadFactory(const AccountSettings& settings, std::shared_ptr<wxEvtHandler> handler,
                         const NetConnectionSettings& connection)
{
    return ThreadFactory(settings, std::move(handler), [connection] { return connection; });
}

NetThread* ThreadFactory(const AccountSettings& settings, std::shared_ptr<wxEvtHandler> handler,
                         NetConnectionSource source)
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
    if (auto* curl = dynamic_cast<NetProtocolCurl*>(fileBased))
        curl->SetConnectionSource(std::move(source));
    protocol.release();
    return new NetThreadFileBased(std::unique_ptr<NetProtocolFileBased>(fileBased),
                                  std::move(handler));
}

} // namespace orv
