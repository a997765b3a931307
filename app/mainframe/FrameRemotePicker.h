// The program's remote picker: the manager's remote file dialog, shown modally for
// one side, files picked in file sessions and folders in folder sessions.
#pragma once

#include "Net/manager/RemotePicker.h"

namespace orv {
class NetManager;
}

class FrameRemotePicker : public orv::RemotePicker
{
public:
    explicit FrameRemotePicker(orv::NetManager& manager) : m_manager(manager) {}
    wxString Pick(wxWindow* parent, int side, bool folder) override;

private:
    orv::NetManager& m_manager;
};
