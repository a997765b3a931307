/*
 * Gives CreateBackUp its order of attempts: the name from BackupName first, then one generated
 * from it, then a message to the user. Both attempts go through CopyToBackup, which refuses links
 * and the file itself as targets.
 */
#include "textcompare/FileBackup.h"

#include "files/GeneratedFileName.h"
#include "services/PromptService.h"
#include "textcompare/FileCopy.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <sys/stat.h>

namespace {

constexpr std::size_t k_pathChars = 782;

// A copy made under a link's name would land wherever the link points.
bool IsLink(const wxString& path)
{
    struct stat status;
    return ::lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool CopyToBackup(const wxString& path, const wxString& backup)
{
    // The link test comes before the copy, and a refused name counts as a failed one, so the
    // caller goes on to its next name.
    return !backup.empty() && backup != path && !IsLink(backup) && CopyFileOver(path, backup);
}

} // namespace

wxString BackupName(const wxString& path, const stBackupSettings& settings)
{
    wxString name;
    if (!settings.folder.empty() && wxDirExists(settings.folder)) {
        name = settings.folder;
        if (!name.EndsWith(wxS("/")))
            name += wxS("/");
        name += wxFileName(path).GetFullName() + wxS(".bak");
    } else {
        name = path + wxS(".bak");
    }
    return name.Left(k_pathChars);
}

int CreateBackUp(const wxString& path, const stBackupSettings& settings)
{
    if (path.empty() || !settings.enabled)
        return 1;
    if (!wxFileExists(path))
        return 0;
    const wxString backup = BackupName(path, settings);
    if (CopyToBackup(path, backup))
        return 1;
    // Cutting to k_pathChars can turn the generated name back into the first one, which has just
    // failed; the comparison below then skips a second try.
    const wxString other = CreateFileName(backup, 0, &path, nullptr, true).Left(k_pathChars);
    if (other != backup && CopyToBackup(path, other))
        return 1;
    ZDxMessageBox(_("Cannot create Backup file.").wc_str(), zdxBoxStyle::kOk);
    return 0;
}
