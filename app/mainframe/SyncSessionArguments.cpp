/*
 * Builds an argument list whose first four positions are fixed, whatever the sides hold.
 */
#include "mainframe/SyncSessionArguments.h"

std::vector<wxString> BuildSyncSessionArguments(const wxString& first, const wxString& second,
                                                const std::vector<wxString>& options)
{
    // An empty first with second "/b" gives -s, %EMPTY_FILE%, /b, -isi, so neither side shifts.
    std::vector<wxString> arguments = {"-s", first.empty() ? wxString(kEmptySideMarker) : first,
                                       second.empty() ? wxString(kEmptySideMarker) : second,
                                       "-isi"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}
