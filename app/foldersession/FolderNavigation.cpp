#include "foldersession/FolderNavigation.h"

#include "folders/FolderView.h"
#include "foldersession/FolderSessionHost.h"

long FolderNavigation::Find(long selected) const
{
    const std::vector<stDirTreeListIndex>& rows = m_host.ShownRowIndex();
    for (size_t i = 0; i < rows.size(); ++i) {
        for (long item : rows[i].item) {
            if (item && item == selected)
                return static_cast<long>(i);
        }
    }
    return static_cast<long>(rows.size());
}

void FolderNavigation::Forget()
{
    for (long& item : m_item)
        item = 0;
    m_current = -1;
}

void FolderNavigation::Highlight(long index)
{
    const int sides = m_threeWay ? 3 : 2;
    for (int s = 0; s < sides; ++s) {
        FolderView* view = m_host.GetView(s + 1);
        if (view && m_item[s])
            view->SetRowBackground(m_item[s], m_colour[s]);
        m_item[s] = 0;
    }
    const stDirTreeListIndex& entry = m_host.ShownRowIndex()[static_cast<size_t>(index)];
    for (int s = 0; s < sides; ++s) {
        FolderView* view = m_host.GetView(s + 1);
        if (!view || !entry.item[s])
            continue;
        m_item[s] = entry.item[s];
        m_colour[s] = view->GetRowBackground(entry.item[s]);
        view->SetRowBackground(entry.item[s], m_host.NavigationColour());
        view->ScrollTo(entry.item[s]);
    }
}

int FolderNavigation::GetNextTreeListItem(long selected)
{
    m_hasPrevious = true;
    const std::vector<stDirTreeListIndex>& rows = m_host.ShownRowIndex();
    const long count = static_cast<long>(rows.size());
    const bool restart = m_restart;
    long start = m_current + 1;
    if (restart) {
        m_restart = false;
        start = Find(selected) + 1;
        if (start >= count)
            return -1;
    }
    long found = -1;
    for (long i = start; i < count && found < 0; ++i)
        found = rows[static_cast<size_t>(i)].differs ? i : -1;
    if (found < 0) {
        m_hasNext = false;
        m_current = count;
        if (!restart || count == 0)
            return -1;
        Highlight(count - 1);
        return 0;
    }
    m_current = found;
    bool more = false;
    for (long i = found + 1; i < count && !more; ++i)
        more = rows[static_cast<size_t>(i)].differs;
    m_hasNext = more;
    Highlight(found);
    return 0;
}

int FolderNavigation::GetPreTreeListItem(long selected)
{
    m_hasNext = true;
    const std::vector<stDirTreeListIndex>& rows = m_host.ShownRowIndex();
    const long count = static_cast<long>(rows.size());
    const bool restart = m_restart;
    long start = m_current - 1;
    if (restart) {
        m_restart = false;
        if (count == 0)
            return -1;
        const long at = Find(selected);
        if (at == 0)
            return -1;
        start = at - 1;
    }
    if (start >= count)
        start = count - 1;
    long found = -1;
    for (long i = start; i >= 0 && found < 0; --i)
        found = rows[static_cast<size_t>(i)].differs ? i : -1;
    if (found < 0) {
        m_hasPrevious = false;
        if (!restart || count == 0)
            return -1;
        m_current = 0;
        Highlight(0);
        return 0;
    }
    m_current = found;
    bool more = false;
    for (long i = found - 1; i >= 0 && !more; --i)
        more = rows[static_cast<size_t>(i)].differs;
    m_hasPrevious = more;
    Highlight(found);
    return 0;
}
