/*
 * PlanRowOpening turns one result row into a compare mode and up to three pane paths. SidesOf
 * first gathers name, folder and presence for each side, and the first present side supplies the
 * file by which kind and extension are judged. A pane's path comes from its stored selection if
 * there is one, otherwise from the row, passing through UnpackedCopy when the file lies in an
 * archive. Every early return leaves mode at 0, which callers read as nothing to open.
 */
#include "comparewindow/model/FolderRowOpening.h"

#include "folders/directory_result_file_data.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace {

wxString Join(const wxString& folder, const wxString& name)
{
    // An empty name stands for the folder itself, as in a folder row's selection; an empty folder
    // yields an empty path rather than a bare name.
    if (folder.empty() || name.empty())
        return folder;
    return folder.EndsWith("/") ? folder + name : folder + "/" + name;
}

struct RowSides
{
    wxString name[3];
    wxString folder[3];
    bool present[3] = {false, false, false};
};

RowSides SidesOf(const directory_result_file_data& row, const FolderOpenContext& context)
{
    RowSides sides;
    for (int s = 0; s < 3; ++s) {
        if (row.path[s])
            sides.folder[s] = row.path[s];
        // A side's own text wins over the shared name, so sides whose names differ each keep
        // theirs.
        const wchar_t* name = row.side_text[s] ? row.side_text[s] : row.name;
        sides.name[s] = name ? name : L"";
        sides.present[s] = context.loaded[s] && (row.status & ZdSideBit(ZD_ST_PRESENT, s));
    }
    return sides;
}

// The side whose entry pane p shows: another pane's selection taken from side p
// gives that pane's side instead, so the two appear swapped.
int SourceSide(int pane, const FolderOpenSelection (&selections)[3])
{
    // Panes and sides count from 1 here, so an unset selection (side 0) never matches. If pane 2's
    // selection came from side 1, pane 1 gets 2 and shows side 2.
    for (int other = 1; other <= 3; ++other) {
        if (other != pane && selections[other - 1].side == pane)
            return other;
    }
    return pane;
}

int FirstPresent(const RowSides& sides)
{
    for (int s = 0; s < 3; ++s) {
        if (sides.present[s])
            return s;
    }
    return -1;
}

// Text (1) gives 4 in a mode 2 session and 3 otherwise. A kind not listed, such as 0, gives 5 in
// sessions 1 and 2 but 3 in session 7.
int ModeOfKind(unsigned char kind, int sessionMode)
{
    if (kind == 2 || kind == 3)
        return 5;
    if (kind == 4 || kind == 5)
        return sessionMode;
    if (kind == 1)
        return sessionMode == 2 ? 4 : 3;
    return sessionMode == 1 || sessionMode == 2 ? 5 : 3;
}

// The working copy of the entry name in folder on archive side; empty, with why set,
// when it cannot be had.
wxString UnpackedCopy(const FolderOpenContext& context, int side, const wxString& name,
                      const wxString& folder, wxString& why)
{
    wxString path;
    // Success with an empty path counts as failure, and why is then filled in, so the caller need
    // test only why. unpackEntry is called without a null test and must be set whenever an entry
    // can come from an archive.
    if (!context.unpackEntry(side, name, folder, path, why) || path.empty()) {
        if (why.empty())
            why = wxString::Format(_("%s could not be unpacked."), Join(folder, name));
        return wxString();
    }
    return path;
}

} // namespace

bool MatchesExtensionList(const wxString& path, const wxArrayString& entries)
{
    // The folder part goes first so that a dot in it cannot pass for an extension: "a.b/readme"
    // has none, while "x/data.tar.gz" is looked up as "*.gz".
    const wxString leaf = path.AfterLast('/');
    if (!leaf.Contains("."))
        return false;
    const wxString pattern = "*." + leaf.AfterLast('.');
    for (const wxString& entry : entries) {
        if (entry.BeforeFirst('|').IsSameAs(pattern, false))
            return true;
    }
    return false;
}

FolderOpenPlan PlanRowOpening(const directory_result_file_data& row,
                              const FolderOpenContext& context)
{
    FolderOpenPlan plan;
    if (!row.name || !*row.name)
        return plan;
    const RowSides sides = SidesOf(row, context);
    const bool folderRow = (row.view_flags & ZD_VIEW_OWNS_PATHS) != 0;
    bool archiveFile = false;
    // One side holding an archive is enough to make the whole row an archive.
    if (!folderRow && row.file_kind != 5 && context.isArchiveFile) {
        for (int s = 0; s < 3 && !archiveFile; ++s)
            archiveFile = !sides.folder[s].empty() &&
                          context.isArchiveFile(Join(sides.folder[s], sides.name[s]));
    }
    const int first = FirstPresent(sides);
    if (first < 0) {
        plan.message = _("There is only one file");
        plan.title = kToolkitCaption;
        return plan;
    }
    unsigned char kind = folderRow ? 4 : archiveFile ? 5 : row.file_kind;
    // Detection runs for plain files only, and the first present side answers for all of them. It
    // may still return 5, so folderLike is worked out afterwards.
    if (!folderRow && !archiveFile && (context.forceDetect == 1 || kind == 0) && context.detectKind)
        kind = context.detectKind(Join(sides.folder[first], sides.name[first]));
    const bool folderLike = folderRow || kind == 5;

    bool any = false;
    for (int pane = 1; pane <= 3; ++pane) {
        const FolderOpenSelection& chosen = context.selections[pane - 1];
        wxString path;
        wxString why;
        // A selection outranks the row and fills its pane even when the row is absent on that
        // side.
        if (!chosen.folder.empty()) {
            path = chosen.flags & FolderOpenSelection::kArchiveSide
                       ? UnpackedCopy(context, chosen.side, chosen.name, chosen.folder, why)
                       : Join(chosen.folder, chosen.name);
        } else if (sides.present[pane - 1]) {
            const int from = SourceSide(pane, context.selections) - 1;
            // Folders and archives keep their joined path; only a plain file is unpacked. from is
            // zero-based, hence the + 1 for the callback.
            if (!folderLike && context.archiveSide[from])
                path = UnpackedCopy(context, from + 1, sides.name[from], sides.folder[from], why);
            else
                path = folderRow ? sides.folder[from] : Join(sides.folder[from], sides.name[from]);
        }
        // One entry that cannot be unpacked drops the whole plan, including paths already set for
        // earlier panes.
        if (!why.empty()) {
            FolderOpenPlan refused;
            refused.message = why;
            return refused;
        }
        plan.paths[pane - 1] = path;
        any = any || !path.empty();
    }
    if (!any)
        return plan;

    plan.mode = ModeOfKind(kind, context.mode);
    // A folder is never opened as a file, whatever its name ends in.
    if (!folderLike) {
        // The lists override the detected kind, text before binary: an extension in both opens as
        // text.
        const wxString path = Join(sides.folder[first], sides.name[first]);
        if (MatchesExtensionList(path, context.textExtensions))
            plan.mode = context.mode == 2 ? 4 : 3;
        else if (MatchesExtensionList(path, context.binaryExtensions))
            plan.mode = 5;
    }
    return plan;
}
