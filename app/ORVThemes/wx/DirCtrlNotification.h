// The directory control's link to volume mounts and unmounts: what tells it calls
// the control's MountUnmountNotification hook. Nothing subscribes it to the
// system's mount events yet, so the hook is not driven.
#pragma once

namespace orvThemes {

class orvDirCtrl;

class DirCtrlNotification
{
public:
    explicit DirCtrlNotification(orvDirCtrl& control) : control_(control) {}

    // A volume was mounted or unmounted.
    void VolumesChanged();

private:
    orvDirCtrl& control_;
};

} // namespace orvThemes
