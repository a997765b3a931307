#include "ORVThemes/wx/VolumeDrives.h"

#include <wx/dirctrl.h>

namespace orvThemes {

int DriveIconId(const zdPlatform::MountedVolume& volume)
{
    if (!volume.writable)
        return wxFileIconsTable::cdrom;
    return volume.removable ? wxFileIconsTable::removeable : wxFileIconsTable::drive;
}

size_t AppendDrives(const std::vector<zdPlatform::MountedVolume>& volumes, wxArrayString& paths,
                    wxArrayString& names, wxArrayInt& icons)
{
    for (const zdPlatform::MountedVolume& volume : volumes) {
        paths.Add(wxString::FromUTF8(volume.path));
        names.Add(wxString::FromUTF8(volume.name));
        icons.Add(DriveIconId(volume));
    }
    return paths.size();
}

} // namespace orvThemes
