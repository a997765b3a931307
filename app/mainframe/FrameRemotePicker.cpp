/*
 * Opens the manager's remote dialog and, on success, adds the pick and its account to the recent
 * remotes before returning the path; otherwise it returns an empty string and records nothing.
 */
#include "mainframe/FrameRemotePicker.h"

#include "Net/manager/FTPAccountsList.h"
#include "Net/manager/NetManager.h"
#include "mainframe/RemoteOpenRequest.h"

namespace {

// Compare modes whose open request picks a folder or a file.
constexpr int kFolderMode = 1;
constexpr int kFileMode = 5;

} // namespace

wxString FrameRemotePicker::Pick(wxWindow* parent, int side, bool folder)
{
    // A side outside 1 to 3 counts as 1.
    const unsigned char button = static_cast<unsigned char>(side >= 1 && side <= 3 ? side : 1);
    if (!m_manager.ShowNetOpenDialog(
            parent, RemoteOpenRequest(0, button, folder ? kFolderMode : kFileMode, false, true)))
        return wxString();
    const wxString picked = m_manager.ModalOpenPick();
    ProgramRecentRemotes().AddFTPAccontToList(picked, m_manager.ModalOpenPickAccount());
    return picked;
}
