#include "textview/model/CBookmarkList.h"

#include "textcompare/stEditUndoItem.h"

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

int CBookmarkList::FlipType(int first, int second)
{
    const int low = std::min(first, second);
    const int high = std::max(first, second);
    if (low == 1 && high == 2)
        return 1;
    if (low == 2 && high == 3)
        return 2;
    return low == 1 && high == 3 ? 3 : 0;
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

void CBookmarkList::saved_lines::save(const list_item& item)
{
    for (const auto& entry : lines)
        if (entry.first == item.id)
            return; // the line before the first move is the one to go back to
    lines.emplace_back(item.id, item.line);
}

void CBookmarkList::Restore(const saved_lines& saved)
{
    for (const auto& [id, line] : saved.lines)
        for (list_item& item : m_items)
            if (item.id == id)
                item.line = line;
}

void CBookmarkList::ForgetDropped()
{
    auto held = [this](std::int64_t id) {
        for (const std::vector<saved_lines>* stack : {&m_merges, &m_edits})
            for (const saved_lines& saved : *stack)
                for (const auto& entry : saved.lines)
                    if (entry.first == id)
                        return true;
        return false;
    };
    m_items.erase(
        std::remove_if(m_items.begin(), m_items.end(),
                       [&](const list_item& item) { return item.line == -1 && !held(item.id); }),
        m_items.end());
}

void CBookmarkList::apply_merge(const wxString& file, std::int64_t before, std::int64_t after,
                                std::int64_t newCount)
{
    apply_merges(file, {merged_lines{before, after, newCount}});
}

void CBookmarkList::apply_merges(const wxString& file, const std::vector<merged_lines>& blocks)
{
    saved_lines saved;
    for (list_item& item : m_items) {
        if (item.file != file || item.line == -1)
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
            saved.save(item);
            item.line = line;
        }
    }
    m_merges.push_back(std::move(saved));
}

void CBookmarkList::apply_merge_LineMode(const wxString& file, std::int64_t line,
                                         std::int64_t delta)
{
    saved_lines saved;
    for (list_item& item : m_items) {
        if (item.file == file && item.line > line) {
            saved.save(item);
            item.line += delta;
        }
    }
    m_merges.push_back(std::move(saved));
}

void CBookmarkList::undo_last_merge()
{
    if (m_merges.empty())
        return;
    Restore(m_merges.back());
    m_merges.pop_back();
    ForgetDropped();
}

void CBookmarkList::apply_edit(const wxString& file, const std::vector<stEditUndoItem>& steps)
{
    if (steps.empty())
        return;
    saved_lines saved;
    saved.group = steps.front().groupId;
    for (const stEditUndoItem& step : steps) {
        const auto at = static_cast<std::int64_t>(step.line);
        for (list_item& item : m_items) {
            if (item.file != file || item.line < 1)
                continue;
            std::int64_t line = item.line;
            if (step.action == zdxEditUndoAction::kInserted && item.line >= at)
                line = item.line + 1;
            else if (step.action == zdxEditUndoAction::kDeleted && item.line > at)
                line = item.line == at + 1 ? at : item.line - 1;
            if (line != item.line) {
                saved.save(item);
                item.line = line;
            }
        }
    }
    m_edits.push_back(std::move(saved));
}

void CBookmarkList::undo_edit(unsigned group)
{
    if (m_edits.empty() || m_edits.back().group != group)
        return;
    Restore(m_edits.back());
    m_edits.pop_back();
}
