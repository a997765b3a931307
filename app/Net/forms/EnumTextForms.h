// The stored texts of the remote-files enumerations, exact in case and spaces. A value
// without a text leaves the text as it was, except a server type, which writes
// "Auto". An unknown text leaves the value as it was, except a server type and a key
// format, which become 0.
#pragma once

#include "Net/forms/AccountValueTypes.h"
#include "Net/forms/FileItemType.h"

#include <wx/string.h>

namespace orv {

void ToString(AccountType value, wxString& text);
void FromString(AccountType& value, const wxString& text);
void ToString(ProtocolType value, wxString& text);
void FromString(ProtocolType& value, const wxString& text);
void ToString(ServerType value, wxString& text);
void FromString(ServerType& value, const wxString& text);
void ToString(TransferType value, wxString& text);
void FromString(TransferType& value, const wxString& text);
void ToString(FilterType value, wxString& text);
void FromString(FilterType& value, const wxString& text);
void ToString(KeyFormat value, wxString& text);
void FromString(KeyFormat& value, const wxString& text);
void ToString(AuthenticationType value, wxString& text);
void FromString(AuthenticationType& value, const wxString& text);
void ToString(ProxyType value, wxString& text);
void FromString(ProxyType& value, const wxString& text);
void ToString(FileItemType value, wxString& text);
void FromString(FileItemType& value, const wxString& text);

// The account type a text names; 0 (FTP) for any other text.
AccountType GetAccountType(const wxString& text);

} // namespace orv
