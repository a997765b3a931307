// An account's settings: key text to value text, ordered by plain case-sensitive key
// comparison. It is what the account list holds, the account file stores, account
// events carry and every worker keeps for its connection.
#pragma once

#include <wx/string.h>

#include <map>

namespace orv {

using AccountSettings = std::map<wxString, wxString>;

} // namespace orv
