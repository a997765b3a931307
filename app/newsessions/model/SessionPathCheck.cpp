#include "newsessions/model/SessionPathCheck.h"

#include "files/ArchiveKinds.h"
#include "files/PathClassification.h"
#include "files/PathEnds.h"
#include "files/RemotePathForms.h"
#include "files/TypedPath.h"
#include "newsessions/model/CSessionSettings.h"

#include <wx/dir.h>
#include <wx/filefn.h>

namespace {

bool IsFolder(const wxString& text)
{
    return wxDir::Exists(ValidateComboFilePath(text));
}

} // namespace

std::optional<PathObject> CheckSessionPath(const PathObject& entry, bool accept,
                                           SessionPathKinds kinds, CSessionSettings& settings,
                                           const RemoteAccountLookup& findAccount)
{
    PathObject checked(entry);
    wxString text = checked.m_noPath ? wxString() : checked.m_path;
    text.Trim(true).Trim(false);
    checked.m_valid = false;
    if (text.empty())
        return std::nullopt;
    settings.SetCRCConfirmed(false);
    bool passes = false;
    if (IsFTPFile(text.wc_str())) {
        passes = findAccount && findAccount(text, checked.m_accountName);
        if (passes && settings.GetUseCRC())
            settings.SetCRCConfirmed(true);
    } else if (IsFolder(text)) {
        // A folder is never one of the two files a binary session compares.
        if (kinds == SessionPathKinds::FilesOnly)
            return std::nullopt;
        passes = true;
    } else {
        const wxString file = AddRemoveSlashes(text, 0, 0);
        passes = wxFileExists(file);
        // A folder session opens an archive as a folder; any other file is refused.
        if (passes && kinds == SessionPathKinds::FoldersOrArchives && !accept)
            passes = IsArchive(static_cast<uint64_t>(IsArchiveOrFolderOrFile(file, 0)));
    }
    if (!passes && !accept)
        return std::nullopt;
    // The pane keeps the text that was checked, not the one typed around it.
    if (checked.m_displayPath == checked.m_path)
        checked.m_displayPath = text;
    if (!checked.m_noPath)
        checked.m_path = text;
    checked.m_valid = true;
    return checked;
}
