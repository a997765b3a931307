// The request that opens a synchronisation of two sides in a new window: the mode
// switch, the two paths and the session's options as separate values, never joined
// into one text, so a path holding quotes or option names stays one path.
#pragma once

#include <wx/string.h>

#include <vector>

// Stands for a side without a path.
constexpr const char* kEmptySideMarker = "%EMPTY_FILE%";

// "-s", first, second, "-isi", then the options; an empty path is the marker.
std::vector<wxString> BuildSyncSessionArguments(const wxString& first, const wxString& second,
                                                const std::vector<wxString>& options);
