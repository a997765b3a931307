// A whole comparison of a session that does not recurse lists the compared folders'
// own rows only: a folder opened below them keeps the rows an earlier run gave it,
// however its files changed since (a copy into it, another program). Such folders
// are compared again, one after the other and outermost first, as opening them
// compared them. Folders are found again by their names, since a run may free the
// rows of a folder that went. Guarded by the result tree's lock.
#pragma once

#include <deque>
#include <string>
#include <vector>

struct directory_result_file_data;

class OpenedFolderRecheck
{
public:
    // After a whole run: every folder below the compared folders that holds rows.
    void Plan(directory_result_file_data* root);
    // The planned folders are gone through, or a run was stopped.
    void Clear();
    // Between Plan and Clear.
    bool Active() const { return m_active; }
    // The next planned folder that still holds rows; null once none is left.
    directory_result_file_data* Next(directory_result_file_data* root);
    // The planned folders that were folded when planned, as found now: their own run
    // opened them, and they fold again.
    std::vector<directory_result_file_data*> Folded(directory_result_file_data* root) const;

private:
    struct Planned
    {
        std::vector<std::wstring> names; // from the compared folders down
        bool folded = false;
    };
    void PlanBelow(directory_result_file_data* folder, std::vector<std::wstring>& names);
    static directory_result_file_data* Find(directory_result_file_data* root,
                                            const std::vector<std::wstring>& names);

    std::deque<Planned> m_pending;
    std::vector<Planned> m_planned;
    bool m_active = false;
};
