#include "Net/manager/NetManager.h"

#include "Net/accounts/AccountSecretSaver.h"

#include "common/UuidText.h"
#include "platform/TreeRemoval.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <unistd.h>

namespace orv {
namespace {

struct TempFolder
{
    wxString path;
    bool made = false; // ours to remove
};

TempFolder& Temp()
{
    static TempFolder folder;
    return folder;
}

bool Usable(const wxString& folder)
{
    return !folder.empty() && wxDirExists(folder) && wxFileName::IsDirReadable(folder) &&
           wxFileName::IsDirWritable(folder);
}

wxString PrivateFolderName()
{
    wxString login = wxGetUserId();
    login.Replace("\\", "");
    login.Replace("/", "");
    return GenerateUUID().Upper() + wxString::Format("%lu", static_cast<unsigned long>(getpid())) +
           login;
}

} // namespace

bool NetManager::ClassInit(const wxString& preferredTempFolder)
{
    TempFolder& temp = Temp();
    temp = TempFolder{preferredTempFolder, false};
    if (!Usable(temp.path)) {
        const wxString system = wxFileName::GetTempDir();
        const wxString folder = system + wxFileName::GetPathSeparator() + PrivateFolderName();
        // Others on the machine must not read the downloads nor plant files in them.
        const bool made = wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL) && Usable(folder);
        temp = made ? TempFolder{folder, true} : TempFolder{system, false};
    }
    // libcurl starts at its first use, so runs that never go remote never load it.
    return true;
}

bool NetManager::ClassCleanup()
{
    // A password still waiting for the keyring stays for the run; the exit waits for
    // nothing.
    AccountSecretSaver::Shared().Close();
    TempFolder& temp = Temp();
    if (temp.made)
        zdPlatform::RemoveTree(std::string(temp.path.fn_str()));
    temp = TempFolder{};
    return true;
}

wxString NetManager::GetTempPath(bool withSeparator)
{
    const wxString& path = Temp().path;
    return withSeparator ? path + wxFileName::GetPathSeparator() : path;
}

} // namespace orv
