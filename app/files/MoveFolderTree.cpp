/*
 * Moves a tree depth first: ORV_MoveDir lists one folder and hands each name to MoveEntry, which
 * calls ORV_MoveDir again for a real folder and moves anything else directly. source and target
 * stay the same through the recursion; only the relative part grows, from "a/" to "a/b/".
 */
#include "files/MoveFolderTree.h"

#include "Config/NativePath.h"
#include "files/FindFileRecord.h"
#include "files/FolderCreation.h"
#include "platform/EntryMove.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

bool IsRealFolder(const wxString& path)
{
    // The link test is needed because DirExists follows links: a link to a folder would otherwise
    // be walked into.
    return !wxFileName::Exists(path, wxFILE_EXISTS_SYMLINK) && wxFileName::DirExists(path);
}

void MoveEntry(const wxString& source, const wxString& target, const wxString& relative)
{
    wxLogNull quiet; // single failures are not reported
    if (IsRealFolder(source + relative)) {
        const wxString folder = relative + "/";
        make_redir((target + folder).wc_str());
        ORV_MoveDir(source, target, &folder);
        // Removes only an empty folder, so one that still holds an unmoved entry stays.
        wxRmdir(source + relative);
        return;
    }
    zdPlatform::MoveEntry(Native(source + relative), Native(target + relative));
}

} // namespace

// The prefix test relies on the closing "/": with source /a/b/ the target /a/bc/ is accepted,
// while /a/b/c/ and /a/b/ itself are refused.
void ORV_MoveDir(const wxString& source, const wxString& target, const wxString* subPath)
{
    // A target inside the source would keep receiving its own contents.
    if (source.empty() || target.empty() || target.StartsWith(source))
        return;
    const wxString sub = subPath ? *subPath : wxString();
    const wxString searchPath = source + sub + "*";
    wxDir dir;
    _WIN32_FIND_DATA_ZDX record;
    wxString name;
    for (bool more = ORV_FindFirstFile(searchPath.wc_str(), name, dir, &record); more;
         more = ORV_FindNextFile(name, dir, &record)) {
        if (name != "." && name != "..")
            MoveEntry(source, target, sub + name);
    }
}
