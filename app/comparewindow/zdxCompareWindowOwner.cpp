/*
 * Supplies the overridable defaults: a menu pops up directly on its window, and progress shows
 * only as text.
 */
#include "comparewindow/zdxCompareWindowOwner.h"

#include <wx/menu.h>
#include <wx/window.h>

void zdxCompareWindowOwner::ShowMenu(wxWindow& window, wxMenu& menu, const wxPoint& at)
{
    window.PopupMenu(&menu, at);
}

void zdxCompareWindowOwner::ShowProgress(wxWindow*, const stProgressShown& progress)
{
    SetStatusText(progress.field, progress.text);
}
