/*
 * Refreshes the result tree after file operations: it looks up whether recorded folders and files
 * still exist on their sides, strips the sides that are gone and frees rows left without any.
 * UpdateResultList works top down, settling a folder's own sides first, then its files, then its
 * subfolders by recursion, where a result of 1 tells the level above to unlink and free the
 * folder. Rows can sit in the sibling list and the shown chain at once, so both links are mended
 * around a freed row.
 */
#include "folders/CDirResultNewList.h"

#include "Config/NativePath.h"
#include "folders/CDirResultNew.h"
#include "folders/DirStatusDecoder.h"
#include "folders/FolderCompareHost.h"
#include "folders/FolderController.h"
#include "folders/directory_result_file_data.h"
#include "platform/FolderChain.h"

#include <cwchar>

namespace {

// Gathers one side's bit from every group in kZdSideGroups, so clearing the result leaves the
// other two sides untouched.
uint64_t SideBits(int side)
{
    uint64_t bits = 0;
    for (int group : kZdSideGroups)
        bits |= ZdSideBit(group, side);
    return bits;
}

// Any failure of ExamineEntry counts as not existing, and so does the wrong kind: a file standing
// where a folder was makes the folder gone.
bool Exists(const std::wstring& path, bool folder, bool followLast)
{
    zdPlatform::FolderEntry entry;
    if (zdPlatform::ExamineEntry(NativeBytes(path), entry, followLast) != 0)
        return false;
    return folder ? entry.kind == zdPlatform::EntryKind::Folder
                  : entry.kind != zdPlatform::EntryKind::Folder;
}

// Joins the shown neighbours of row to each other. The sibling list is separate and stays for the
// caller to mend.
void Unchain(directory_result_file_data* row)
{
    if (row->shown_prev)
        row->shown_prev->shown_next = row->shown_next;
    if (row->shown_next)
        row->shown_next->shown_prev = row->shown_prev;
    row->shown_prev = row->shown_next = nullptr;
}

} // namespace

bool CDirResultNewList::SideGone(const directory_result_file_data* folder, int side,
                                 const wchar_t* path, bool isFolder, const int remote[3],
                                 int dropThird)
{
    const FolderRunSettings& settings = m_engine.Settings();
    // Settled without a lookup, so the branches below can rely on a loaded side and a non-empty
    // path.
    if (!path || !*path || !settings.loaded[side] || (folder->row_flags & ZD_ROW_REMOVE))
        return true;
    if (side == 2 && dropThird)
        return true;
    if (remote[side])
        return m_engine.Host().IsFTPFileDeleted(side + 1, path);
    if (settings.IsArchiveSide(side))
        return !m_engine.IsArchiveMember(side, path);
    // The last link is followed only when all bits of ZD_ROW_ROOT_CHAIN are set. They are read
    // from folder even when path names a file inside it.
    const bool chain = (folder->row_flags & ZD_ROW_ROOT_CHAIN) == ZD_ROW_ROOT_CHAIN;
    return !Exists(path, isFolder, chain);
}

void CDirResultNewList::DropFileSide(directory_result_file_data* row, int s)
{
    row->status &= ~SideBits(s);
    row->size[s] = 0;
    row->mod_time[s] = 0;
    row->time_grain[s] = 0;
    row->entry_kind[s] = 0;
    row->error[s] = 0;
    // The row owns these texts; the null keeps a later drop from freeing them twice.
    delete[] row->crc_text[s];
    row->crc_text[s] = nullptr;
    delete[] row->link_text[s];
    row->link_text[s] = nullptr;
}

void CDirResultNewList::RemoveFilesFromList(int side, directory_result_file_data* first)
{
    const int k = side - 1;
    if (k < 0 || k > 2)
        return;
    for (directory_result_file_data* row = first; row; row = row->next) {
        row->view_flags &= static_cast<uint8_t>(~ZD_VIEW_EXPANDED);
        // The identical bits go on all three sides, since a match that involved the removed side
        // no longer holds.
        row->status &=
            ~(SideBits(k) | ZdSideBit(ZD_ST_IDENTICAL, 0) | ZdSideBit(ZD_ST_IDENTICAL, 1) |
              ZdSideBit(ZD_ST_IDENTICAL, 2) | kZdMarkAndAbove);
        row->disp_status[k] = ZD_CODE_FILE_ABSENT;
        row->size[k] = 0;
        row->mod_time[k] = 0;
        row->time_grain[k] = 0;
        row->path[k] = nullptr;
        m_engine.Controller().GetDirResultStatusData(row, 1);
    }
}

bool CDirResultNewList::RemoveFolderFromList(directory_result_file_data*& folder,
                                             directory_result_file_data*& previous)
{
    if (!folder)
        return false;
    if (folder == m_root) {
        // A root goes together with its holder, the one case that returns true. A root that no
        // holder names is left alone and gives false.
        for (stDirResultRoot* holder = m_firstHolder; holder; holder = holder->next) {
            if (holder->root != folder)
                continue;
            UnlinkHolder(holder);
            FreeTree(folder);
            delete holder;
            m_root = nullptr;
            folder = nullptr;
            return true;
        }
        return false;
    }
    directory_result_file_data* next = folder->next;
    if (previous)
        previous->next = next;
    else
        previous = next;
    Unchain(folder);
    FreeTree(folder);
    folder = next;
    if (!previous || previous == next)
        previous = nullptr;
    return false;
}

int CDirResultNewList::UpdateResultList(directory_result_file_data* folder, bool top, int dropThird,
                                        int force, const int remote[3])
{
    if (!folder)
        return 0;
    if (top)
        m_engine.ForgetArchiveMembers();
    bool gone[3] = {false, false, false};
    bool changed = false;
    for (int s = 0; s < 3; ++s) {
        if (!(folder->status & ZdSideBit(ZD_ST_PRESENT, s)))
            continue;
        if (!force && (folder->found_sides & (ZD_FOUND_SEEN << s)))
            continue;
        if (!SideGone(folder, s, folder->path[s], true, remote, dropThird))
            continue;
        gone[s] = true;
        RemoveFilesFromList(s + 1, folder->files);
        folder->found_sides &= static_cast<uint8_t>(~(ZD_FOUND_PATH << s));
        folder->status &= ~ZdSideBit(ZD_ST_PRESENT, s);
        changed = true;
    }
    // No side is left, so the children stay unvisited: in the recursion, the level above frees the
    // whole subtree.
    if (!(folder->status & kZdPresentMask))
        return 1;
    folder->found_sides &= 0x7;
    if (force && changed)
        m_engine.Controller().GetDirResultStatusData(folder, 1);
    directory_result_file_data* previous = nullptr;
    for (directory_result_file_data* file = folder->files; file;) {
        directory_result_file_data* next = file->next;
        if (!file->name) {
            previous = file;
            file = next;
            continue;
        }
        bool fileChanged = false;
        for (int s = 0; s < 3; ++s) {
            if (!(file->status & ZdSideBit(ZD_ST_PRESENT, s)) || !folder->path[s] ||
                !*folder->path[s])
                continue;
            if (!force && (file->found_sides & (ZD_FOUND_SEEN << s)))
                continue;
            // No separator is added, so the folder path must end in one: "/a/" and "b.txt" give
            // "/a/b.txt".
            const std::wstring path = std::wstring(folder->path[s]) + file->name;
            // A side the folder has lost is lost for its files too, which is decided before
            // SideGone costs a lookup.
            const bool sideGone = !(folder->status & ZdSideBit(ZD_ST_PRESENT, s)) || gone[s] ||
                                  (file->row_flags & ZD_ROW_REMOVE) ||
                                  SideGone(folder, s, path.c_str(), false, remote, dropThird);
            if (!sideGone)
                continue;
            file->status &= ~(SideBits(s) | kZdMarkAndAbove);
            file->size[s] = 0;
            file->mod_time[s] = 0;
            file->time_grain[s] = 0;
            fileChanged = true;
        }
        if ((file->status & kZdPresentMask) && !(file->row_flags & ZD_ROW_REMOVE)) {
            file->found_sides &= 0x7;
            if (force && fileChanged) {
                m_engine.Controller().GetDirResultStatusData(file, 1);
                // Goes from the nearest folder upward, because each level adds up the counters of
                // the level below.
                for (directory_result_file_data* up = folder; up; up = up->parent)
                    CompareFoldersInList(up, 0, 0, 0, false);
            }
            previous = file;
        } else {
            // Without a kept row before it, the list head moves: if A of A, B goes, folder->files
            // becomes B. previous stays on the last kept row.
            Unchain(file);
            (previous ? previous->next : folder->files) = next;
            file->next = nullptr;
            FreeTree(file);
        }
        file = next;
    }
    previous = nullptr;
    for (directory_result_file_data* sub = folder->folders; sub;) {
        directory_result_file_data* next = sub->next;
        if (UpdateResultList(sub, false, dropThird, force, remote) == 1) {
            (previous ? previous->next : folder->folders) = next;
            sub->next = nullptr;
            Unchain(sub);
            FreeTree(sub);
        } else {
            previous = sub;
        }
        sub = next;
    }
    return 0;
}
