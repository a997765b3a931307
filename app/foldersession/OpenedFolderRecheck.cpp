/*
 * Notes after a whole run which folders hold rows, then hands them out one at a time. Plan walks
 * depth first and records a folder before its subfolders; Next takes entries from the front and
 * looks each name path up in the current tree, so no record pointer outlives a run. Next leaves
 * m_planned untouched, so Folded can still answer once the queue is empty, until Clear.
 */
#include "foldersession/OpenedFolderRecheck.h"

#include "folders/directory_result_file_data.h"

namespace {

bool HoldsRows(const directory_result_file_data& folder)
{
    return folder.files || folder.folders;
}

bool IsOpen(const directory_result_file_data& folder)
{
    return (folder.view_flags & ZD_VIEW_EXPANDED) != 0;
}

// The row of the compared folders, below the rows made from the roots' paths.
directory_result_file_data* ComparedFolders(directory_result_file_data* root)
{
    while (root && (root->row_flags & ZD_ROW_ROOT))
        root = root->folders;
    return root;
}

} // namespace

void OpenedFolderRecheck::Plan(directory_result_file_data* root)
{
    Clear();
    std::vector<std::wstring> names;
    if (directory_result_file_data* top = ComparedFolders(root))
        PlanBelow(top, names);
    // Next does not reset this, so Active stays true after the last folder is handed out, until
    // Clear.
    m_active = !m_pending.empty();
}

void OpenedFolderRecheck::PlanBelow(directory_result_file_data* folder,
                                    std::vector<std::wstring>& names)
{
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        if (!sub->name || !HoldsRows(*sub))
            continue;
        // The path is one shared stack and the entry copies it: for A holding B the entries are
        // {A}, then {A, B}.
        names.emplace_back(sub->name);
        const Planned planned{names, !IsOpen(*sub)};
        m_pending.push_back(planned);
        m_planned.push_back(planned);
        PlanBelow(sub, names);
        names.pop_back();
    }
}

void OpenedFolderRecheck::Clear()
{
    m_pending.clear();
    m_planned.clear();
    m_active = false;
}

directory_result_file_data* OpenedFolderRecheck::Next(directory_result_file_data* root)
{
    while (!m_pending.empty()) {
        // Copied, because pop_front destroys the element.
        const Planned planned = m_pending.front();
        m_pending.pop_front();
        directory_result_file_data* folder = Find(root, planned.names);
        if (folder && HoldsRows(*folder))
            return folder;
    }
    return nullptr;
}

std::vector<directory_result_file_data*>
OpenedFolderRecheck::Folded(directory_result_file_data* root) const
{
    std::vector<directory_result_file_data*> folded;
    for (const Planned& planned : m_planned)
        if (planned.folded)
            if (directory_result_file_data* folder = Find(root, planned.names))
                folded.push_back(folder);
    return folded;
}

directory_result_file_data* OpenedFolderRecheck::Find(directory_result_file_data* root,
                                                      const std::vector<std::wstring>& names)
{
    directory_result_file_data* at = ComparedFolders(root);
    for (const std::wstring& name : names) {
        // A missing name makes at null, and it stays null for the names after it.
        directory_result_file_data* sub = at ? at->folders : nullptr;
        while (sub && !(sub->name && name == sub->name))
            sub = sub->next;
        at = sub;
    }
    return at;
}
