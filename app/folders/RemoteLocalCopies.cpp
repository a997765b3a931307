/*
 * Keeps one folder path for each side, made on first request and forgotten on removal, so a side
 * asked for again after Delete gets a fresh folder.
 */
#include "folders/RemoteLocalCopies.h"

#include "Config/NativePath.h"
#include "files/TempFiles.h"
#include "folders/FolderRunSettings.h"
#include "platform/TreeRemoval.h"

#include <utility>

wxString RemoteLocalCopies::Folder(int side)
{
    if (side < 1 || side > 3)
        return wxString();
    wxString& folder = m_folders[side - 1];
    // A failed creation stores an empty path, so the next request tries again.
    if (folder.empty())
        folder = CreateTempFolder();
    return folder;
}

void RemoteLocalCopies::GiveTo(FolderRunSettings& run, bool avoidDownload)
{
    run.noDownload = run.compareMethod == 0 && avoidDownload;
    for (int side = 1; side <= run.SideCount(); ++side)
        if (run.remote[side - 1] && run.compareMethod == 0 && !run.noDownload)
            run.localCopy[side - 1] = Folder(side);
}

bool RemoteLocalCopies::Delete(int side, bool allSides)
{
    bool removed = true;
    for (int s = 1; s <= 3; ++s) {
        wxString& folder = m_folders[s - 1];
        if ((!allSides && s != side) || folder.empty())
            continue;
        // RemoveTree stands before && so that one failed removal doesn't skip the other sides. The
        // path is cleared even then, so that folder is not tried again.
        removed = zdPlatform::RemoveTree(Native(folder)) && removed;
        folder.clear();
    }
    return removed;
}

void RemoteLocalCopies::Swap(int a, int b)
{
    if (a >= 1 && a <= 3 && b >= 1 && b <= 3)
        std::swap(m_folders[a - 1], m_folders[b - 1]);
}
