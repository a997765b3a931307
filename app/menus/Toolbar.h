// One toolbar of the user's toolbars, independent of any window, and the toolbar map
// (toolbar number to toolbar, ascending; names meant to be unique).
#pragma once

#include "menus/ToolbarItem.h"

#include <wx/string.h>

#include <map>
#include <vector>

class CToolbar
{
public:
    // Shown, no name, no items, a fresh identifier (36 upper-case hexadecimal
    // characters in groups joined by "-").
    CToolbar();

    // Swap an item with its neighbour; false, changing nothing, when there is none.
    bool MoveItemUp(unsigned int position);
    bool MoveItemDown(unsigned int position);
    // The same for the first item labelled exactly so.
    bool MoveItemUp(const wxString& label);
    bool MoveItemDown(const wxString& label);

    // Inserts before the item at position; appends when position is beyond the last.
    bool AddItem(const CToolbarItem& item, unsigned int position);
    // False for a position beyond the last item; true (nothing changes) when empty.
    bool RemoveItem(unsigned int position);
    // The position of the first item with the item's command id; -1 when none.
    int FindItem(const CToolbarItem& item) const;

    // The first toolbar of the map named exactly so, in number order; end() when none.
    static std::map<int, CToolbar>::iterator FindTBDataItem(std::map<int, CToolbar>& toolbars,
                                                            const wxString& name);

    bool m_hidden = false;
    wxString m_name;
    std::vector<CToolbarItem> m_items;
    wxString m_id;
};

using zdxToolbarMap = std::map<int, CToolbar>;
