/*
 * Merges the sides' name-ordered lists the way the matching will, without changing them, and
 * collects the files to fetch. Folder walks a folder's files through EachName and then descends
 * into its subfolders, while Row asks NeedsBytes about each pair of neighbouring sides. Entries
 * are appended to m_plan as they are met, so the order of these walks is the order of the plan.
 * Only the heads of the lists are compared, so the lists must already be sorted.
 */
#include "folders/RemoteContentPlan.h"

#include "folders/CDirResultNew.h"
#include "folders/FolderRunSettings.h"
#include "folders/directory_file_data.h"

namespace {

// The entries at the smallest name of the current ones, as the matching takes them;
// false when only nameless entries are left (all of them are passed).
bool TakeNext(directory_file_data* const current[3], const wchar_t* names[3], int take[3])
{
    for (int s = 0; s < 3; ++s)
        names[s] = current[s] ? current[s]->find_data.name : nullptr;
    const int classes = CDirResultNew::CompareNames(names);
    bool any = false;
    for (int s = 0; s < 3; ++s) {
        // Either of two bits takes side s: 8 or 64 for side 0, 16 or 128 for side 1, 32 or 256 for
        // side 2.
        take[s] = (classes & ((8 | 64) << s)) ? 1 : 0;
        any = any || take[s];
    }
    // If no side were taken, no list would advance and EachName would never end, so all current
    // entries are passed over.
    if (!any)
        for (int s = 0; s < 3; ++s)
            take[s] = current[s] ? 1 : 0;
    return any;
}

const wchar_t* TakenName(const wchar_t* const names[3], const int take[3])
{
    for (int s = 0; s < 3; ++s)
        if (take[s])
            return names[s];
    return nullptr;
}

// Each name of the lists (the files or the folders of the sides in use) with the
// entries of that name, in the matching's order.
template <typename Visit>
void EachName(directory_file_data* const lists[3], const int use[3], bool folders, Visit visit)
{
    directory_file_data* current[3] = {nullptr, nullptr, nullptr};
    // A side that is not in use or has no listing stays null and gives no names.
    for (int s = 0; s < 3; ++s)
        if (use[s] && lists[s])
            current[s] = folders ? lists[s]->folders : lists[s]->files;
    // With files a and c on side 0 and b and c on side 1, the visits are a with side 0, b with
    // side 1, then c with both.
    while (current[0] || current[1] || current[2]) {
        const wchar_t* names[3];
        int take[3];
        if (TakeNext(current, names, take)) {
            directory_file_data* entries[3] = {nullptr, nullptr, nullptr};
            for (int s = 0; s < 3; ++s)
                entries[s] = take[s] ? current[s] : nullptr;
            visit(TakenName(names, take), entries, take);
        }
        for (int s = 0; s < 3; ++s)
            if (take[s])
                current[s] = current[s]->next;
    }
}

} // namespace

std::vector<PlannedFetch> RemoteContentPlan::Make(directory_file_data* const lists[3],
                                                  const int use[3], const wxString folderPaths[3])
{
    // An earlier Make moved the vector out, which leaves its contents unspecified, so it is
    // cleared before use.
    m_plan.clear();
    Folder(lists, use, folderPaths);
    return std::move(m_plan);
}

void RemoteContentPlan::Folder(directory_file_data* const lists[3], const int use[3],
                               const wxString paths[3])
{
    EachName(lists, use, false,
             [&](const wchar_t* name, directory_file_data* const entries[3], const int*) {
                 if (!m_ignored(name, false))
                     Row(entries, paths, name);
             });
    if (!m_settings.recursive)
        return;
    EachName(lists, use, true,
             [&](const wchar_t* name, directory_file_data* const below[3], const int* take) {
                 if (m_ignored(name, true))
                     return;
                 wxString belowPaths[3];
                 // A side without a path keeps an empty one, which Row takes as a reason to skip
                 // its pairs. Elsewhere "a/" and the folder "b" give "a/b/", keeping the final
                 // slash that the names below rely on.
                 for (int s = 0; s < 3; ++s)
                     if (!paths[s].empty())
                         belowPaths[s] = paths[s] + name + "/";
                 // The sides taken for this name become the sides in use below it.
                 Folder(below, take, belowPaths);
             });
}

void RemoteContentPlan::Row(directory_file_data* const entries[3], const wxString paths[3],
                            const wchar_t* name)
{
    bool planned[3] = {false, false, false};
    // The pairs are sides 0 and 1 and, in a three-way run, 1 and 2. Side 1 is in both, so planned
    // keeps its file from being added twice.
    for (int a : {0, 1}) {
        const int b = a + 1;
        if ((b == 2 && !m_settings.ThreeWay()) || !entries[a] || !entries[b] || paths[a].empty() ||
            paths[b].empty() || !NeedsBytes(entries[a], entries[b], a, b))
            continue;
        for (int side : {a, b}) {
            if (!m_settings.remote[side] || planned[side])
                continue;
            PlannedFetch fetch;
            fetch.side = side;
            fetch.shownPath = paths[side] + name;
            fetch.size = entries[side]->find_data.size;
            // a + b - side is the pair's other side: for the pair 1 and 2, side 1 gives 2.
            fetch.byChecksum = m_settings.compareMethod == 1 && !m_settings.remote[a + b - side];
            if (m_addressOf(side, fetch.shownPath, fetch.address)) {
                m_plan.push_back(std::move(fetch));
                planned[side] = true;
            }
        }
    }
}

// As the judge decides that a pair's bytes are to be read.
bool RemoteContentPlan::NeedsBytes(const directory_file_data* a, const directory_file_data* b,
                                   int sideA, int sideB) const
{
    if (a->error || b->error || a->entry_kind != ZD_KIND_FILE || b->entry_kind != ZD_KIND_FILE)
        return false;
    if (!m_settings.remote[sideA] && !m_settings.remote[sideB])
        return false;
    if (m_settings.checksumSwitch && a->find_data.crc && b->find_data.crc)
        return false;
    if (m_settings.compareMethod == 0 || m_settings.listingOnly || m_settings.AnyArchiveSide())
        return false;
    // Different sizes already tell two files apart, and two empty files have no bytes to read.
    return a->find_data.size == b->find_data.size && a->find_data.size > 0;
}
