#include "comparewindow/model/FolderAcceptAll.h"

#include "Config/NativePath.h"
#include "comparewindow/model/UnlistedArchiveContents.h"
#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"
#include "services/PromptService.h"

#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <wx/intl.h>

namespace {

bool Present(const directory_result_file_data& row, int side)
{
    return (row.status & ZdStatusBit(ZD_ST_PRESENT + side - 1)) != 0;
}

// On each side of the comparison that has a folder.
bool OnEverySide(const directory_result_file_data& row, const wxString roots[3], int compareMode)
{
    for (int side = 1; side <= (compareMode == 2 ? 3 : 2); ++side)
        if (!roots[side - 1].empty() && !Present(row, side))
            return false;
    return true;
}

bool IsFolder(const directory_result_file_data& row)
{
    return (row.status & ZdStatusBit(ZD_ST_FOLDER)) != 0;
}

// Source and target both identical: nothing to copy.
bool SamePair(const directory_result_file_data& row, const FolderCopyDirection& d, int mode)
{
    uint8_t codes[3] = {};
    GetDirStatus(row.status, codes, mode);
    return IsIdenticalCode(codes[d.sourceSide - 1]) && IsIdenticalCode(codes[d.targetSide - 1]);
}

// The row of the compared folders, below the rows made from the roots' paths.
directory_result_file_data* ComparedFolders(directory_result_file_data* root)
{
    while (root && (root->row_flags & ZD_ROW_ROOT))
        root = root->folders;
    return root;
}

// The archive a side's root is (the root is a file, not a folder); empty for a folder.
wxString ArchiveRoot(const wxString& root)
{
    const wxString bare = root.EndsWith("/") ? root.Left(root.length() - 1) : root;
    struct stat info;
    return !bare.empty() && ::lstat(NativeBytes(bare.ToStdWstring()).c_str(), &info) == 0 &&
                   S_ISREG(info.st_mode)
               ? bare
               : wxString();
}

// A folder the target side lacks and whose source side was never listed: nothing
// below it is in the tree.
bool Unlisted(const directory_result_file_data& row, const FolderCopyDirection& d)
{
    if (!IsFolder(row) || Present(row, d.targetSide))
        return false;
    const wchar_t* path = row.path[d.sourceSide - 1];
    return (row.status & ZdSideBit(ZD_ST_NOT_COMPARED, d.sourceSide - 1)) && path && *path;
}

// An archive's folder is not on the disk: the archive says what it holds.
UnlistedContents UnlistedContentsOf(const std::wstring& path, const wxString& archive)
{
    const std::wstring prefix = archive.ToStdWstring() + L"/";
    if (archive.empty() || path.compare(0, prefix.size(), prefix) != 0)
        return ListUnlistedFolder(NativeBytes(path));
    return ListUnlistedArchiveFolder(archive, path.substr(prefix.size()));
}

void CountUnlisted(const directory_result_file_data& row, const FolderCopyDirection& d,
                   FolderCopyPlan& plan)
{
    FolderCopyUnlisted unlisted;
    unlisted.row = &row;
    unlisted.contents =
        UnlistedContentsOf(std::wstring(row.path[d.sourceSide - 1]), plan.sourceArchive);
    plan.files += static_cast<int>(unlisted.contents.files);
    plan.folders += static_cast<int>(unlisted.contents.folders);
    plan.bytes += unlisted.contents.bytes;
    plan.unlisted.push_back(std::move(unlisted));
}

// Adds what copying row (present on the source side) writes on the target side; below
// a folder only the shown rows, as the job takes them, or all its unlisted contents.
void Count(const directory_result_file_data& row, const FolderCopyDirection& d, int mode,
           FolderCopyPlan& plan)
{
    if (!Present(row, d.sourceSide) || SamePair(row, d, mode))
        return;
    if (!IsFolder(row)) {
        ++plan.files;
        plan.bytes += row.size[d.sourceSide - 1];
        plan.replaced += Present(row, d.targetSide) ? 1 : 0;
        return;
    }
    plan.folders += Present(row, d.targetSide) ? 0 : 1;
    if (Unlisted(row, d)) {
        CountUnlisted(row, d, plan);
        return;
    }
    for (const directory_result_file_data* list : {row.files, row.folders})
        for (const directory_result_file_data* c = list; c; c = c->next)
            if (c->view_flags & ZD_VIEW_SHOWN)
                Count(*c, d, mode, plan);
}

wxString AcceptPathWithSlash(const wxString& path)
{
    return path.empty() || path.EndsWith("/") ? path : path + "/";
}

// The side's folder the row's parent records; the target's, when the tree has none,
// is the source folder moved from the source root to the target root. Paths are
// literal: "*" and "?" are name characters here.
wxString FolderOf(const directory_result_file_data& holder, int side, const FolderCopyDirection& d,
                  const wxString roots[3])
{
    const wchar_t* recorded = holder.path[side - 1];
    if (recorded && *recorded)
        return AcceptPathWithSlash(recorded);
    if (side != d.targetSide)
        return AcceptPathWithSlash(roots[side - 1]);
    const wchar_t* source = holder.path[d.sourceSide - 1];
    wxString rest = source ? wxString(source) : wxString();
    const wxString& sourceRoot = roots[d.sourceSide - 1];
    rest = rest.StartsWith(sourceRoot) ? rest.Mid(sourceRoot.length()) : wxString();
    if (rest.StartsWith("/"))
        rest = rest.Mid(1);
    return AcceptPathWithSlash(AcceptPathWithSlash(roots[side - 1]) + rest);
}

void Take(directory_result_file_data* row, const directory_result_file_data& holder,
          const FolderCopyDirection& d, const wxString roots[3], int mode, FolderCopyPlan& plan)
{
    if (!Present(*row, d.sourceSide))
        return;
    FolderCopyItem item;
    item.row = row;
    item.left = FolderOf(holder, d.firstSide, d, roots);
    item.right = FolderOf(holder, d.secondSide, d, roots);
    plan.items.push_back(item);
    Count(*row, d, mode, plan);
}

// The compared folders' own row stands for every row in them.
void TakeContents(directory_result_file_data& top, const FolderCopyDirection& d,
                  const wxString roots[3], int mode, FolderCopyPlan& plan)
{
    for (directory_result_file_data* c = top.files; c; c = c->next)
        Take(c, top, d, roots, mode, plan);
    for (directory_result_file_data* c = top.folders; c; c = c->next)
        Take(c, top, d, roots, mode, plan);
}

void SetPairRoots(const directory_result_file_data& top, const FolderCopyDirection& d,
                  const wxString roots[3], FolderCopyPlan& plan)
{
    plan.pairRoots[0] = FolderOf(top, d.firstSide, d, roots);
    plan.pairRoots[1] = FolderOf(top, d.secondSide, d, roots);
    plan.sourceArchive = ArchiveRoot(roots[d.sourceSide - 1]);
}

// The folders between top and row that the target side lacks: the copy makes them,
// each once.
void CountMissingFolders(const directory_result_file_data& row,
                         const directory_result_file_data& top, const FolderCopyDirection& d,
                         std::set<const directory_result_file_data*>& counted, FolderCopyPlan& plan)
{
    for (const directory_result_file_data* up = row.parent; up && up != &top; up = up->parent)
        if (!Present(*up, d.targetSide) && counted.insert(up).second)
            ++plan.folders;
}

bool Below(const directory_result_file_data* row,
           const std::set<const directory_result_file_data*>& folders)
{
    for (const directory_result_file_data* up = row->parent; up; up = up->parent)
        if (folders.count(up))
            return true;
    return false;
}

// The first row of the copy, the row or a shown row below it, that could not be read
// on the source or the target side; null when there is none.
const directory_result_file_data* ErrorRow(const directory_result_file_data& row,
                                           const FolderCopyDirection& d)
{
    const uint64_t error =
        ZdSideBit(ZD_ST_ERROR, d.sourceSide - 1) | ZdSideBit(ZD_ST_ERROR, d.targetSide - 1);
    if (row.status & error)
        return &row;
    for (const directory_result_file_data* list : {row.files, row.folders})
        for (const directory_result_file_data* c = list; c; c = c->next)
            if (c->view_flags & ZD_VIEW_SHOWN)
                if (const directory_result_file_data* found = ErrorRow(*c, d))
                    return found;
    return nullptr;
}

// Each folder's own bits are read: a stopped comparison leaves the folders above the
// ones it did not finish without the roll-up.
bool ListedWhole(const directory_result_file_data& folder, int side)
{
    if (!ZdListingComplete(folder, side - 1))
        return false;
    for (const directory_result_file_data* sub = folder.folders; sub; sub = sub->next)
        if (!ListedWhole(*sub, side))
            return false;
    return true;
}

} // namespace

bool FolderCopyDirectionOf(int direction, FolderCopyDirection& out)
{
    static const FolderCopyDirection kTable[] = {
        {1, 1, 2, 1, 2, true}, {3, 1, 3, 1, 3, true},  {1, 2, 1, 1, 2, false},
        {2, 2, 3, 2, 3, true}, {3, 3, 1, 1, 3, false}, {2, 3, 2, 2, 3, false},
    };
    if (direction < 0 || direction > 5)
        return false;
    out = kTable[direction];
    return true;
}

FolderCopyPlan PlanFolderAcceptAll(directory_result_file_data* root, const FolderCopyDirection& d,
                                   const wxString roots[3], bool displayRoot, int compareMode)
{
    FolderCopyPlan plan;
    plan.direction = d;
    directory_result_file_data* top = ComparedFolders(root);
    if (d.sourceSide == 0 || !top)
        return plan;
    SetPairRoots(*top, d, roots, plan);
    if (displayRoot) {
        if (Present(*top, d.sourceSide) && !SamePair(*top, d, compareMode))
            TakeContents(*top, d, roots, compareMode, plan);
        return plan;
    }
    for (directory_result_file_data* row = root; row; row = row->shown_next) {
        if (row->parent == top && !SamePair(*row, d, compareMode))
            Take(row, *top, d, roots, compareMode, plan);
    }
    return plan;
}

FolderCopyPlan PlanFolderMerge(directory_result_file_data* root,
                               const std::vector<directory_result_file_data*>& selected,
                               const FolderCopyDirection& d, const wxString roots[3],
                               int compareMode)
{
    FolderCopyPlan plan;
    plan.direction = d;
    directory_result_file_data* top = ComparedFolders(root);
    if (d.sourceSide == 0 || !top)
        return plan;
    SetPairRoots(*top, d, roots, plan);
    const std::set<const directory_result_file_data*> chosen(selected.begin(), selected.end());
    std::set<const directory_result_file_data*> missing;
    plan.overwrites = std::any_of(selected.begin(), selected.end(), [&](const auto* row) {
        return row && OnEverySide(*row, roots, compareMode);
    });
    for (directory_result_file_data* row : selected) {
        // A row below a chosen folder goes with it, not a second time.
        if (!row || (row->row_flags & ZD_ROW_ROOT) || Below(row, chosen))
            continue;
        if (row == top) {
            TakeContents(*top, d, roots, compareMode, plan);
        } else if (row->parent && Present(*row, d.sourceSide)) {
            CountMissingFolders(*row, *top, d, missing, plan);
            Take(row, *row->parent, d, roots, compareMode, plan);
        }
    }
    return plan;
}

wxString FolderCopyRefusal(directory_result_file_data* root, const FolderCopyDirection& d)
{
    const directory_result_file_data* top = ComparedFolders(root);
    for (int side : {d.sourceSide, d.targetSide}) {
        if (top && side >= 1 && !ListedWhole(*top, side))
            return wxString::Format(_("Side %d was not listed completely: nothing is copied."),
                                    side);
    }
    return wxString();
}

wxString FolderRowsRefusal(const FolderCopyPlan& plan)
{
    for (const FolderCopyItem& item : plan.items)
        if (const directory_result_file_data* row = ErrorRow(*item.row, plan.direction))
            return wxString::Format(_("%s could not be read: nothing is copied."),
                                    wxString(row->name));
    return FolderUnlistedRefusal(plan);
}

wxString FolderUnlistedRefusal(const FolderCopyPlan& plan)
{
    for (const FolderCopyUnlisted& unlisted : plan.unlisted)
        if (unlisted.contents.error != 0)
            return wxString::Format(_("%s could not be read: nothing is copied."),
                                    wxString(FromNativeBytes(unlisted.contents.errorPath)));
    return wxString();
}

wxString FolderCopyQuestion(const FolderCopyPlan& plan)
{
    wxString question =
        (plan.overwrites ? _("Do you really want to copy/overwrite marked files?")
                         : _("Do you really want to copy selected files?")) +
        "\n\n" +
        wxString::Format(_("Files to copy: %d (replacing %d existing files), folders to "
                           "make: %d, bytes: %llu."),
                         plan.files, plan.replaced, plan.folders,
                         static_cast<unsigned long long>(plan.bytes));
    return question;
}

unsigned FolderCopyQuestionState(unsigned remembered, const FolderCopyPlan& plan)
{
    return plan.replaced > 0 ? remembered | 1u : remembered;
}

unsigned FolderCopyStateAfter(unsigned remembered, unsigned asked)
{
    return zdxPromptState::ShouldAsk(remembered) ? asked : remembered;
}
