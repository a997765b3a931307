/*
 * Walks a list from its head and stops at the first match.
 */
#include "services/ListSearch.h"

__zdxNode FindInListIgnoreCase(const zdxList<wxString>* list, const wchar_t* text)
{
    if (!list)
        return nullptr;
    const wxString wanted = text ? wxString(text) : wxString();
    __zdxNode position = list->HeadPosition();
    // Bounded by the count as well as by a null position.
    for (int i = 0; i < list->Count() && position; ++i) {
        if (list->ElementAt(position).CmpNoCase(wanted) == 0)
            return position;
        position = list->NextPosition(position);
    }
    return nullptr;
}
