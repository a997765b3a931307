// The settings map of one account and raw access to it by key. An empty value counts
// as absent for every read, while whole-map copies carry it along. A record never
// shares its map: construction and GetConfig copy.
#pragma once

#include "Net/accounts/AccountSettings.h"
#include "Net/forms/EnumTextForms.h"
#include "Net/forms/ValueTextForms.h"

#include <wx/string.h>

namespace orv {

class Base
{
public:
    explicit Base(const AccountSettings& settings) : m_settings(settings) {}
    virtual ~Base() = 0;

    void GetConfig(AccountSettings& settings) const { settings = m_settings; }
    // The union of both maps, the given one winning on common keys (empty values too).
    void SetConfig(const AccountSettings& settings);
    // False, value emptied, when the key is absent or empty.
    bool GetConfigValue(const wxString& key, wxString& value) const;
    wxString GetConfigValue(const wxString& key) const;
    void SetConfigValue(const wxString& key, const wxString& value) { m_settings[key] = value; }

protected:
    // The key's value in its text form; missing when the key is absent or empty.
    template <class T> T Read(const char* key, T missing) const
    {
        wxString text;
        if (!GetConfigValue(key, text))
            return missing;
        T value = missing;
        FromString(value, text);
        return value;
    }

    // A value without text (an enumeration out of range) stores the empty text.
    template <class T> void Write(const char* key, const T& value)
    {
        wxString text;
        ToString(value, text);
        SetConfigValue(key, text);
    }

private:
    AccountSettings m_settings;
};

// Both replace the whole target with the source.
void CopyConfig(const AccountSettings& source, AccountSettings& target);
void CopyOptions(const AccountSettings& source, AccountSettings& target);

} // namespace orv
