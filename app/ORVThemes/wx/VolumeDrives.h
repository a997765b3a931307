// The top-level entries the directory control builds from the mounted volumes:
// path, label and the file icon table's icon for each.
#pragma once

#include "platform/MountedVolumes.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>

#include <vector>

namespace orvThemes {

// A read-only volume shows as a CD-ROM (removable or not), a writable removable
// one as removable media, any other as a drive.
int DriveIconId(const zdPlatform::MountedVolume& volume);

// Appends one entry per volume to the three arrays; returns the number of paths
// afterwards.
size_t AppendDrives(const std::vector<zdPlatform::MountedVolume>& volumes, wxArrayString& paths,
                    wxArrayString& names, wxArrayInt& icons);

} // namespace orvThemes
