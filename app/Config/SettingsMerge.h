// Two runs of the program may share one settings folder. Each writes back only what it
// changed since it read the file, laid over the file as it is on disk at that moment,
// so neither loses the other's changes; a key both changed takes the last writer's value.
#pragma once

#include <wx/string.h>

#include <map>

class wxFileConfig;

namespace zdSettingsMerge {

// Every entry of a settings file, "/group/key" to its stored text.
using Entries = std::map<wxString, wxString>;

Entries EntriesOf(wxFileConfig& config);

// Writes into onto every entry that now has and base has not, or holds otherwise, and
// deletes from onto every entry base has and now has not. Groups left empty go too.
void ApplyChanges(wxFileConfig& onto, const Entries& base, const Entries& now);

} // namespace zdSettingsMerge
