// Tandem Guardian names files \SYSTEM.$VOLUME.SUBVOLUME.FILE.
#pragma once

#include <wx/string.h>

namespace orv {

// Splits path at each "." (empty pieces inside kept, at the end dropped) and sorts
// the pieces in order: "\" starts the system, "$" the volume; another piece is the
// file while no volume has come or once the subvolume is set, else the subvolume.
// A later piece of a kind replaces an earlier one; outputs no piece sets keep their
// values.
void ParseTandemGuardianPath(const wxString& path, wxString& system, wxString& volume,
                             wxString& subvolume, wxString& file);

} // namespace orv
