#include "Net/accounts/AccountStoreFactory.h"

namespace orv {

std::unique_ptr<AccountStoreConfig> AccountStoreFactory(const wxString& descriptor)
{
    const wxString scheme = "file://";
    const size_t at = descriptor.find(scheme);
    if (at == wxString::npos)
        return nullptr;
    return std::make_unique<AccountStoreConfig>(descriptor.substr(at + scheme.size()),
                                                descriptor.StartsWith("shared+"));
}

} // namespace orv
