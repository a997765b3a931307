// The "Account Id" of a protocol object's account, empty when it has none. Other
// threads than the worker's read it under the worker's critical section.
#pragma once

#include <wx/string.h>

namespace orv {

class NetProtocol;

wxString NetAccountId(NetProtocol& protocol);

} // namespace orv
