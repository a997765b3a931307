#include "sessions/SessionNameCheck.h"

#include "files/ArchiveKinds.h"
#include "files/RemotePathForms.h"
#include "files/TypedPath.h"
#include "services/PromptService.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

bool Exists(const stNameCheckSide& side, int mode)
{
    if (IsFTPFile(side.name.wc_str()))
        return true;
    if (!IsFolderMode(mode))
        return wxFileName::FileExists(side.name);
    if (side.archive)
        return wxFileName::FileExists(side.name);
    wxString folder = side.name;
    if (!folder.EndsWith("/"))
        folder += "/";
    return wxFileName::DirExists(folder);
}

} // namespace

bool CheckNames(std::vector<stNameCheckSide>& sides, int mode)
{
    wxString missing;
    int count = 0;
    for (stNameCheckSide& side : sides) {
        if (!side.checked || side.name.empty())
            continue;
        if (IsHTMLFileW(side.name.wc_str())) {
            side.webAddress = true;
            continue;
        }
        if (Exists(side, mode))
            continue;
        side.missing = true;
        if (count++ > 0)
            missing += "\n\nand\n\n";
        missing += side.name;
    }
    if (count == 0)
        return false;
    wxString text = count == 1 ? _("%filename%\n\nis not a valid path.")
                               : _("The paths:\n\n%filename%\n\nare not valid paths.");
    text.Replace("%filename%", missing);
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkCentre);
    return true;
}

bool CheckNames(stSessionSettings& session)
{
    const int panes = IsThreeWayMode(session.mode) ? 3 : 2;
    std::vector<stNameCheckSide> sides(static_cast<size_t>(panes));
    for (int pane = 0; pane < panes; ++pane) {
        const stSessionPane& p = session.panes[pane];
        stNameCheckSide& side = sides[static_cast<size_t>(pane)];
        side.name = p.path;
        side.checked = !p.hasTitle && !p.pasted;
        wxString suffix;
        GetArchiveExtension(p.path, suffix);
        side.archive = !suffix.empty() && !wxFileName::DirExists(p.path);
    }
    if (!CheckNames(sides, session.mode))
        return false;
    for (int pane = 0; pane < panes; ++pane) {
        if (!sides[static_cast<size_t>(pane)].missing)
            continue;
        session.panes[pane].path.clear();
        session.panes[pane].hasObject = false;
    }
    return true;
}
