// The browser as the manager first shows it: its button images and the options it
// starts with.
#pragma once

#include "Net/manager/NetManagerParams.h"

class NetBrowserDialog;

namespace orv {

// Images, sort key, last account, Hide Directories and the folder tree's state.
void StartNetBrowser(NetBrowserDialog& browser, const NET_MANAGER_PARAMS& options);

} // namespace orv
