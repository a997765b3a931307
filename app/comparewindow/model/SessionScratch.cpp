/*
 * Creates, hands out and disposes of one session's temporary folder. Whatever needs space goes
 * through Folder(), which makes the folder on demand and remembers its name in m_folder. That name
 * also stands for ownership: Remove deletes what it names, Keep clears it so that the destructor
 * leaves the moved folder alone.
 */
#include "comparewindow/model/SessionScratch.h"

#include "common/UuidText.h"
#include "files/TempFiles.h"
#include "platform/EntryMove.h"
#include "platform/TreeRemoval.h"
#include "platform/UserFolders.h"

#include <sys/stat.h>
#include <wx/filename.h>

namespace {

const int kFolderAttempts = 5;

wxString UnpackName(int pane, UnpackKind kind)
{
    const char* stem = kind == UnpackKind::Zip   ? "ZDUnzip"
                       : kind == UnpackKind::Rar ? "ZDUnrar"
                                                 : "ZDUnTar";
    // Zip in pane 2 gives "ZDUnzip2".
    return wxString::Format("%s%d", stem, pane);
}

bool IsOwnFolder(const wxString& path)
{
    // lstat does not follow links, so a symbolic link to a folder is turned down, as is a folder
    // of another user.
    struct stat info;
    return ::lstat(path.fn_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
}

} // namespace

SessionScratch::SessionScratch(const wxString& runFolder) : m_runFolder(runFolder) {}

SessionScratch::~SessionScratch()
{
    Remove();
}

wxString SessionScratch::Folder()
{
    // Without a run folder nothing is made; the candidate path would otherwise begin at the file
    // system's root.
    if (!m_folder.empty() || m_runFolder.empty())
        return m_folder;
    // Each attempt uses a fresh UUID. If all fail, m_folder stays empty and the next call tries
    // again.
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        const wxString candidate = m_runFolder + "/session-" + orv::GenerateUUID();
        if (zdPlatform::CreateNewPrivateFolder(std::string(candidate.fn_str()))) {
            m_folder = candidate;
            break;
        }
    }
    return m_folder;
}

wxString SessionScratch::UnpackFolder(int pane, UnpackKind kind)
{
    // The pane is tested first so that a wrong one makes no folder. Folder() also fills m_folder,
    // which the path below needs.
    if (pane < 1 || pane > 3 || Folder().empty())
        return wxString();
    const wxString path = m_folder + "/" + UnpackName(pane, kind);
    // A folder from an earlier call is returned with its contents.
    if (IsOwnFolder(path))
        return path;
    return zdPlatform::CreateNewPrivateFolder(std::string(path.fn_str())) ? path : wxString();
}

wxString SessionScratch::CreateTempFile(const wxString& ending)
{
    return Folder().empty() ? wxString() : CreateEmptyTempFile(m_folder, ending);
}

bool SessionScratch::Remove()
{
    if (m_folder.empty())
        return true;
    // On failure the name is kept, so a later call or the destructor can try again.
    if (!zdPlatform::RemoveTree(std::string(m_folder.fn_str())))
        return false;
    m_folder.clear();
    return true;
}

wxString SessionScratch::Keep()
{
    if (m_folder.empty())
        return m_folder;
    // The run folder "/tmp/run" gives a target directly in "/tmp". It must come without a trailing
    // slash, or GetPath would return the run folder itself.
    wxString kept =
        wxFileName(m_runFolder).GetPath() + "/zandolin-kept-" + wxFileName(m_folder).GetFullName();
    if (!zdPlatform::RenameNoReplace(std::string(m_folder.fn_str()), std::string(kept.fn_str())))
        kept = m_folder;
    m_folder.clear();
    return kept;
}
