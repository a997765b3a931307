// Remote paths of a folder and a name in the syntax of the server type: "/" paths
// for most servers, DISK:[DIR.SUB]NAME for OpenVMS, %system#disk>dir>name for
// Stratus VOS and \SYSTEM.$VOLUME.SUBVOLUME.FILE for Tandem Guardian.
//
// A path built for a folder ends with "/" in every syntax: the library's folder
// mark. Passed back as the folder of a deeper path, the mark is taken off again, so
// a walk hands folder paths down level by level.
#pragma once

#include "Net/forms/AccountValueTypes.h"

#include <wx/string.h>

namespace orv {

// The path of name inside folder; isFolder when the result names a folder. Server
// types other than OpenVMS, Stratus VOS and Tandem Guardian use "/".
wxString BuildPathFromParts(ServerType serverType, const wxString& folder, const wxString& name,
                            bool isFolder);

// For OpenVMS, a directory file's name without ".DIR;" and its version (DATA.DIR;1
// gives DATA); for other server types the name as it is.
wxString ProcessSubDirName(ServerType serverType, const wxString& name);

} // namespace orv
