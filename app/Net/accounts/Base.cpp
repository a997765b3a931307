#include "Net/accounts/Base.h"

namespace orv {

Base::~Base() = default;

void Base::SetConfig(const AccountSettings& settings)
{
    for (const auto& entry : settings)
        m_settings[entry.first] = entry.second;
}

bool Base::GetConfigValue(const wxString& key, wxString& value) const
{
    const auto found = m_settings.find(key);
    if (found == m_settings.end() || found->second.empty()) {
        value.clear();
        return false;
    }
    value = found->second;
    return true;
}

wxString Base::GetConfigValue(const wxString& key) const
{
    wxString value;
    GetConfigValue(key, value);
    return value;
}

void CopyConfig(const AccountSettings& source, AccountSettings& target)
{
    target = source;
}

void CopyOptions(const AccountSettings& source, AccountSettings& target)
{
    target = source;
}

} // namespace orv
