#include "ORVThemes/wx/DirCtrlNotification.h"

#include "ORVThemes/wx/orvDirCtrl.h"

namespace orvThemes {

void DirCtrlNotification::VolumesChanged()
{
    control_.MountUnmountNotification();
}

} // namespace orvThemes
