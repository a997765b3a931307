/*
 * Keeps records in the order they were added, with three account names. Each method takes the lock
 * itself and hands out copies, so no reference into the list leaves it. The mutex is not
 * recursive: a method holding it must not call another one here. Count and GetElementByNum lock
 * separately, so an index may be gone in between and a result of 0 has to be handled.
 */
#include "FolderSynchronization/CDMSUndoRedo.h"

#include <iterator>

void CDMSUndoRedo::InitVariables(int clearAccounts)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_records.clear();
    if (clearAccounts)
        for (wxString& account : m_strAccount)
            account.clear();
}

int CDMSUndoRedo::AddElement(const stDMSUndoRedo& record)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_records.push_back(record);
    return 1;
}

int CDMSUndoRedo::GetElementByNum(int index, stDMSUndoRedo& out) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (index < 0 || static_cast<size_t>(index) >= m_records.size())
        return 0;
    out = *std::next(m_records.begin(), index);
    return 1;
}

int CDMSUndoRedo::Count() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<int>(m_records.size());
}

void CDMSUndoRedo::SetAccounts(const wchar_t* side1, const wchar_t* side2, const wchar_t* side3)
{
    std::lock_guard<std::mutex> hold(m_lock);
    const wchar_t* given[3] = {side1, side2, side3};
    // A null name leaves the stored one as it is; an empty string clears it.
    for (int side = 0; side < 3; ++side)
        if (given[side])
            m_strAccount[side] = given[side];
}

void CDMSUndoRedo::GetAccounts(wxString& side1, wxString& side2, wxString& side3) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    side1 = m_strAccount[0];
    side2 = m_strAccount[1];
    side3 = m_strAccount[2];
}

int CDMSUndoRedo::IsItemInDMSUndoRedo(const wchar_t* path, unsigned char side) const
{
    if (!path)
        return 0;
    std::lock_guard<std::mutex> hold(m_lock);
    for (const stDMSUndoRedo& record : m_records)
        if (record.side == side && record.file_path == path)
            return 1;
    return 0;
}

void CDMSUndoRedo::RemoveItemFromDMSUndoRedo(const wchar_t* path, unsigned char side)
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (auto at = m_records.begin(); at != m_records.end();) {
        // With a path only the first match goes, so a file added twice is still listed once;
        // without one the whole list is walked.
        if (at->side != side || (path && at->file_path != path)) {
            ++at;
            continue;
        }
        at = m_records.erase(at);
        if (path)
            return;
    }
}
