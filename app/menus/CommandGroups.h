// The command groups as the customisation dialogs offer them: the group names of the
// command map, and the group table (translated group to command text form, ordered by
// group and, within a group, by id name).
#pragma once

#include "menus/CommandMaps.h"

#include <wx/string.h>

#include <map>
#include <vector>

// The group that marks commands never offered for customisation.
constexpr const wchar_t* kInternalUseOnlyGroup = L"InternalUseOnly";

using zdxCommandGroupTable = std::multimap<wxString, wxString>;

// The distinct non-empty groups other than kInternalUseOnlyGroup, untranslated,
// ascending by character codes.
std::vector<wxString> CommandGroupNames(const zdxCommandMap& commands);

// One row per command of the map, its key the command's group through the translation
// catalog; kInternalUseOnlyGroup is a group like any other here.
zdxCommandGroupTable CommandGroupTable(const zdxCommandMap& commands);
