#include "textview/model/CBookmarkList.h"

#include <wx/intl.h>

#include <algorithm>

std::int64_t CBookmarkList::add(const wxString& title, const wxString& file, std::int64_t line,
                                const wxString& lineText, int pane, int creationPane, int viewMode)
{
    list_item item;
    item.id = m_nextId++;
    item.title = title;
    if (item.title.empty())
        item.title = wxString(_("Bookmark ")) << static_cast<wxLongLong_t>(m_nameCounter++);
    item.file = file;
    item.line = line;
    item.lineText = lineText;
    item.pane = pane;
    item.creationPane = creationPane;
    item.viewMode = viewMode;
    m_items.push_back(item);
    return item.id;
}

CBookmarkList::list_item* CBookmarkList::find(const wxString& title)
{
    auto it = std::find_if(m_items.begin(), m_items.end(),
                           [&](const list_item& item) { return item.title == title; });
    return it == m_items.end() ? nullptr : &*it;
}

const CBookmarkList::list_item* CBookmarkList::get(const wxString& title) const
{
    return const_cast<CBookmarkList*>(this)->find(title);
}

const CBookmarkList::list_item* CBookmarkList::getById(std::int64_t id) const
{
    auto it = std::find_if(m_items.begin(), m_items.end(),
                           [&](const list_item& item) { return item.id == id; });
    return it == m_items.end() ? nullptr : &*it;
}

int CBookmarkList::remove(const wxString& title)
{
    if (const list_item* item = get(title))
        return removeById(item->id);
    return 1;
}

int CBookmarkList::remove(const wxString& file, std::int64_t line)
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const list_item& item) {
        return item.file == file && item.line == line;
    });
    if (it != m_items.end())
        m_items.erase(it);
    return 1;
}

int CBookmarkList::removeById(std::int64_t id)
{
    auto it = std::find_if(m_items.begin(), m_items.end(),
                           [&](const list_item& item) { return item.id == id; });
    if (it != m_items.end())
        m_items.erase(it);
    return 1;
}

void CBookmarkList::setTitle(const wxString& oldTitle, const wxString& newTitle)
{
    if (list_item* item = find(oldTitle))
        item->title = newTitle;
}

void CBookmarkList::setTitleById(std::int64_t id, const wxString& newTitle)
{
    if (const list_item* item = getById(id))
        const_cast<list_item*>(item)->title = newTitle;
}

int CBookmarkList::is_there(const wxString& file, std::int64_t line, int pane) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const list_item& item) {
                           return item.line == line && item.pane != 0 &&
                                  (pane == -1 || item.creationPane == pane) && item.file == file;
                       })
               ? 1
               : 0;
}

void CBookmarkList::remove_all()
{
    m_items.clear();
}

int CBookmarkList::SetPaneNum(int pane, int flipType, int pane1, int pane2, int pane3)
{
    switch (flipType) {
    case 1:
        return pane == pane2 ? pane1 : pane == pane1 ? pane2 : pane3;
    case 2:
        return pane == pane3 ? pane2 : pane == pane2 ? pane3 : pane1;
    case 3:
        return pane == pane3 ? pane1 : pane == pane1 ? pane3 : pane2;
    default:
        return -1;
    }
}

void CBookmarkList::update_location(int pane1, int pane2, int pane3, int flipType)
{
    for (list_item& item : m_items) {
        const int pane = SetPaneNum(item.creationPane, flipType, pane1, pane2, pane3);
        if (pane <= 0)
            continue;
        // Both fields follow the file: is_there matches the creation pane.
        item.pane = pane;
        item.creationPane = pane;
    }
}

void CBookmarkList::ForgetDropped()
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [](const list_item& item) { return item.line == -1; }),
                  m_items.end());
}

void CBookmarkList::apply_merge(const wxString& file, std::int64_t before, std::int64_t after,
                                std::int64_t newCount)
{
    apply_merges(file, {merged_lines{before, after, newCount}});
}

void CBookmarkList::apply_merges(const wxString& file, const std::vector<merged_lines>& blocks)
{
    ForgetDropped();
    for (list_item& item : m_items) {
        item.savedLine = -1;
        if (item.file != file)
            continue;
        std::int64_t line = item.line;
        for (const merged_lines& block : blocks) {
            if (block.before < item.line && item.line < block.after) {
                line = -1;
                break;
            }
            if (item.line >= block.after)
                line += block.newCount - (block.after - block.before - 1);
        }
        if (line != item.line) {
            item.savedLine = item.line;
            item.line = line;
        }
    }
}

void CBookmarkList::apply_merge_LineMode(const wxString& file, std::int64_t line,
                                         std::int64_t delta)
{
    ForgetDropped();
    for (list_item& item : m_items) {
        item.savedLine = -1;
        if (item.file == file && item.line > line) {
            item.savedLine = item.line;
            item.line += delta;
        }
    }
}

void CBookmarkList::undo_last_merge()
{
    for (list_item& item : m_items) {
        if (item.savedLine == -1)
            continue;
        item.line = item.savedLine;
        item.savedLine = -1;
    }
}
