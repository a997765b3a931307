/*
 * Edits a toolbar's ordered item list and finds toolbars by name. The moves by label look up a
 * position and pass it to the moves by position, which do the bounds checks and the swap.
 * Positions are plain indexes into m_items, so one obtained earlier may point to another item
 * after an insertion, removal or move.
 */
#include "menus/Toolbar.h"

#include "common/UuidText.h"

#include <algorithm>
#include <utility>

namespace {

int FindLabel(const std::vector<CToolbarItem>& items, const wxString& label)
{
    const auto found = std::find_if(items.begin(), items.end(), [&label](const CToolbarItem& item) {
        return item.m_label == label;
    });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

// The identifier is made when a toolbar is constructed; copying a toolbar copies it too.
CToolbar::CToolbar() : m_id(orv::GenerateUUID()) {}

bool CToolbar::MoveItemUp(unsigned int position)
{
    // Position 0 has no item above it, and subtracting 1 from it would wrap around.
    if (m_items.size() < 2 || position == 0 || position >= m_items.size())
        return false;
    std::swap(m_items[position], m_items[position - 1]);
    return true;
}

bool CToolbar::MoveItemDown(unsigned int position)
{
    if (m_items.size() < 2 || position + 1 >= m_items.size())
        return false;
    std::swap(m_items[position], m_items[position + 1]);
    return true;
}

bool CToolbar::MoveItemUp(const wxString& label)
{
    const int position = FindLabel(m_items, label);
    // The test for -1 comes first, so a label that is not found is not converted to a huge
    // unsigned position.
    return position >= 0 && MoveItemUp(static_cast<unsigned>(position));
}

bool CToolbar::MoveItemDown(const wxString& label)
{
    const int position = FindLabel(m_items, label);
    return position >= 0 && MoveItemDown(static_cast<unsigned>(position));
}

bool CToolbar::AddItem(const CToolbarItem& item, unsigned int position)
{
    // Any position from the size upwards appends, which also covers an empty toolbar. Position 1
    // in A, B gives A, new, B.
    if (position >= m_items.size())
        m_items.push_back(item);
    else
        m_items.insert(m_items.begin() + position, item);
    return true;
}

bool CToolbar::RemoveItem(unsigned int position)
{
    // An empty toolbar counts as success whatever the position, so this test must precede the
    // range check.
    if (m_items.empty())
        return true;
    if (position >= m_items.size())
        return false;
    m_items.erase(m_items.begin() + position);
    return true;
}

int CToolbar::FindItem(const CToolbarItem& item) const
{
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [&item](const CToolbarItem& other) {
            // Only the command id is compared, so items with different labels but the same id
            // match.
            return other.m_commandId == item.m_commandId;
        });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

std::map<int, CToolbar>::iterator CToolbar::FindTBDataItem(std::map<int, CToolbar>& toolbars,
                                                           const wxString& name)
{
    // The map is keyed by number, so a name needs a linear search; of two equal names, the lower
    // number wins.
    return std::find_if(toolbars.begin(), toolbars.end(),
                        [&name](const auto& entry) { return entry.second.m_name == name; });
}
