/*
 * Builds a searchable list of the menu file's top-level blocks and looks a menu up in it by its
 * translated label.
 */
#include "menus/MenuIndexList.h"

#include "menus/MenuFileBlocks.h"

#include <wx/translation.h>

void FillMenuIndexes(const wxString& path, std::vector<wxString>& list)
{
    // Cleared before the read, so a failure leaves no entries from an earlier file.
    list.clear();
    wxString text;
    if (!ReadMenuFileText(path, text) || text.empty())
        return;
    for (const zdxMenuBlock& block : CutMenuBlocks(MenuFileLines(text))) {
        wxString entry;
        for (const wxString& line : block)
            entry += (entry.empty() ? wxString() : wxString(wxS("^"))) + line;
        list.push_back(entry);
    }
}

int GetMenuIndex(const std::vector<wxString>& list, const wxString& label)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const wxString key = MenuBlockKey({list[i].BeforeFirst(wxS('^'))});
        // The label is taken as the first quoted text: <Menu Label="&amp;File"> gives File. It
        // must therefore be the first attribute.
        const wxString value = key.AfterFirst(wxS('"')).BeforeFirst(wxS('"'));
        if (wxGetTranslation(value) == label)
            return static_cast<int>(i);
    }
    return -1;
}
