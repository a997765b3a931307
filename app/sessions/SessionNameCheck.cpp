#include "sessions/SessionNameCheck.h"

#include "files/ArchiveKinds.h"
#include "files/RemotePathForms.h"
#include "files/TypedPath.h"
#include "services/PromptService.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

bool Exists(const wxString& path, int mode)
{
    if (!IsFolderMode(mode))
        return wxFileName::FileExists(path);
    wxString suffix;
    GetArchiveExtension(path, suffix);
    return wxFileName::DirExists(path) || (!suffix.empty() && wxFileName::FileExists(path));
}

} // namespace

bool CheckNames(stSessionSettings& session)
{
    wxString missing;
    int count = 0;
    const int panes = IsThreeWayMode(session.mode) ? 3 : 2;
    for (int pane = 0; pane < panes; ++pane) {
        stSessionPane& p = session.panes[pane];
        if (p.path.empty() || p.hasTitle || p.pasted || IsFTPFile(p.path.wc_str()) ||
            IsHTMLFileW(p.path.wc_str()) || Exists(p.path, session.mode))
            continue;
        if (count++ > 0)
            missing += "\n\nand\n\n";
        missing += p.path;
        p.path.clear();
        p.hasObject = false;
    }
    if (count == 0)
        return false;
    wxString text = count == 1 ? _("%filename%\n\nis not a valid path.")
                               : _("The paths:\n\n%filename%\n\nare not valid paths.");
    text.Replace("%filename%", missing);
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkCentre);
    return true;
}
