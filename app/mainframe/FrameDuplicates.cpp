/*
 * Opens, raises and closes the Find Duplicates window and carries out what it asks of the main
 * window. Show is where the window is made; ShowForSelection works out the start folders and then
 * goes through Show. The weak reference m_window empties itself when the window is destroyed, and
 * FindDuplicatesClosed clears it as soon as the window reports its end.
 */
#include "mainframe/FrameDuplicates.h"

#include "Config/zdConfig.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetShowFileDlgParams.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "foldersession/FolderSelectionFolders.h"
#include "mainframe/DuplicatesRemoteFiles.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "menus/wx/CommandImages.h"

namespace {

// ORV_FTP_OPEN, whose picture the window's remote browse button shows.
constexpr int kFtpOpenCommand = 30194;

} // namespace

FrameDuplicates::~FrameDuplicates()
{
    // The window is a child of the frame and may outlive this object, so it must let go of the
    // host pointer it got in Show.
    if (zdxFindDuplicatesDlg* window = m_window.get())
        window->DetachHost();
}

void FrameDuplicates::Show(const std::vector<wxString>& startPaths)
{
    if (zdxFindDuplicatesDlg* open = m_window.get()) {
        open->Show();
        open->Raise();
        return;
    }
    std::unique_ptr<zdxFindDuplicatesRemote> remote;
    // Without a main manager, remote stays null and is handed over as null.
    if (orv::NetManager* main = m_frame.RemoteManager())
        remote = std::make_unique<DuplicatesRemoteFiles>(*main, &m_frame);
    auto* window = new zdxFindDuplicatesDlg(
        &m_frame, this, startPaths, std::string(zdConfig::TempPath(false).fn_str()),
        std::move(remote), zdBmpProvider::GetBmp16(kFtpOpenCommand, kIconNormal));
    m_window = window;
    window->Show();
}

void FrameDuplicates::ShowForSelection(zdxSessionPage& page)
{
    // Show ignores start paths while a window is open, so the selection is not worked out and an
    // empty list will do.
    if (m_window.get()) {
        Show({});
        return;
    }
    const int mode = page.GetCompareMode();
    // Modes other than 1 and 2 leave this null, and nothing opens.
    zdxFolderCompareWindow* folders = mode == 1 || mode == 2 ? page.FolderSession() : nullptr;
    if (!folders)
        return;
    std::vector<wxString> roots;
    for (int side = 1; side <= (mode == 2 ? 3 : 2); ++side)
        roots.push_back(folders->GetSidePath(side));
    Show(SelectedRowFolders(folders->SelectedRows(), roots, mode == 2));
}

void FrameDuplicates::Close()
{
    if (zdxFindDuplicatesDlg* window = m_window.get())
        window->OnCloseByMain();
}

bool FrameDuplicates::IsShown() const
{
    return m_window.get() && m_window->IsShown();
}

bool FrameDuplicates::OpenComparison(int mode, const std::vector<wxString>& paths)
{
    wxString sides[3];
    // Paths past the third are dropped and missing sides stay empty: two paths leave sides[2]
    // empty.
    for (size_t side = 0; side < paths.size() && side < 3; ++side)
        sides[side] = paths[side];
    return m_frame.OpenComparison(mode, sides);
}

// The main window's file dialog: its accounts are the window's own manager's.
bool FrameDuplicates::ShowRemoteFolder(const wxString& accountId, const wxString& folder)
{
    orv::NetManager* manager = m_frame.RemoteManager();
    if (!manager)
        return false;
    orv::NET_SHOW_FILEDLG_PARAMS params;
    params.options = 0x04; // a folder is opened
    if (!manager->ShowNetOpenDialog(&m_frame, params))
        return false;
    // The folder is set after the dialog has been shown; a failed show returns before this.
    manager->SetPathOpenContainingFolder(accountId, folder);
    return true;
}

void FrameDuplicates::FindDuplicatesClosed()
{
    m_window = nullptr;
}
