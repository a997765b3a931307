// The entries named in the remote file dialog's file-name field: each name between
// double quotes, and a last name without them. Names complete for the server type
// name their own folder; on Unix-like servers relative names ("../x", "sub/f") are
// taken from the current folder. A name that a listed entry has takes its kind;
// every other name is a file.
#pragma once

#include "Net/forms/AccountValueTypes.h"
#include "Net/forms/FileItem.h"

#include <wx/string.h>

#include <functional>

namespace orv {

// The listed entry named exactly name, or null.
using ListedEntryLookup = std::function<const FileItem*(const wxString& name)>;

// Appends one entry per name to out.
void ParseFTPFileList(ServerType serverType, const wxString& accountId,
                      const wxString& currentFolder, const wxString& text,
                      const ListedEntryLookup& listed, FileItemList& out);

} // namespace orv
