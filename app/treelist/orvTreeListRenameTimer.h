// The one-shot timer of a second click: on expiry the current row's cell under the
// last hit test opens for editing.
#pragma once

#include <wx/timer.h>

class orvTreeListMainWindow;

class orvTreeListRenameTimer : public wxTimer
{
public:
    explicit orvTreeListRenameTimer(orvTreeListMainWindow* owner) : owner_(owner) {}
    void Notify() override;

private:
    orvTreeListMainWindow* owner_;
};
