#include "mainframe/MergeTargetArchive.h"

#include "files/ArchiveKinds.h"
#include "files/PathEnds.h"

bool RefusesMergeTarget(const wxString& targetPath)
{
    // The suffix search of the archive kinds is case-sensitive: ".TAR.BZ2" must be
    // refused as well, or the merge would land in an archive that cannot be rebuilt.
    const wxString name = AddRemoveSlashes(targetPath, 0, 0).Lower();
    wxString kind;
    GetArchiveExtension(name, kind);
    for (const char* suffix : {"tbz", "tb2"})
        if (name.EndsWith(wxString(".") + suffix))
            kind = suffix;
    for (const char* refused : {"gz", "bz2", "tar.bz2", "tbz", "tb2"})
        if (kind == refused)
            return true;
    return false;
}
