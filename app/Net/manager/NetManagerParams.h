// The host's start-up parameters of the remote-files manager. The manager keeps a
// copy and writes the dialogs' options back into it when they close. The icons by
// role (NetBitmapRole.h) are the windows' and travel beside this record.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <set>

class wxEvtHandler;
class wxWindow;

namespace orv {

// managerFlags: the host shows transfers itself; the transfer window stays hidden.
constexpr std::uint64_t NET_MANAGER_OWN_TRANSFER_VIEW = 0x1;

struct NET_MANAGER_PARAMS
{
    wxString accountStoreDescriptor; // "[shared+]file://" and the accounts file
    std::set<int> eventIds;          // registered for eventHandler at construction
    wxEvtHandler* eventHandler = nullptr;
    wxWindow* parentWindow = nullptr; // parent of the library's dialogs and prompts
    // The keys of the same names in the settings group "Remote Settings".
    bool browserSortRemoteListing = false;
    bool dialogSortRemoteListing = false;
    int browserRemoteSortType = 0; // FileItemSortType
    int browserLocalSortType = 0;
    int dialogSortType = 0;
    bool browserHideRemoteDirectories = false;
    bool dialogHideRemoteDirectories = false;
    bool dialogCloseAfterTransfer = false;
    bool browserCollapseTree = false;
    wxString browserLastAccount;
    wxString dialogLastAccount;
    std::uint64_t managerFlags = 0;
};

} // namespace orv
