#include "Net/manager/RemotePicker.h"

namespace orv {

namespace {

// User-interface thread only, like the dialog itself.
std::shared_ptr<RemotePicker>& ProgramPicker()
{
    static std::shared_ptr<RemotePicker> picker;
    return picker;
}

} // namespace

std::shared_ptr<RemotePicker> ProgramRemotePicker()
{
    return ProgramPicker();
}

void SetProgramRemotePicker(std::shared_ptr<RemotePicker> picker)
{
    ProgramPicker() = std::move(picker);
}

} // namespace orv
