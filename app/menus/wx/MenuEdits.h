// Small edits of the toolkit's menus that the per-mode rebuilds share. Every look-up
// by text translates the text first and ignores mnemonic marks; insertions beyond a
// menu's end do nothing (the item stays where it was).
#pragma once

#include <wx/menu.h>

// The top-level menu with that (translated) title, or null.
wxMenu* FindTopMenu(wxMenuBar& bar, const wxString& title);

// The id of the item labelled so in the menu or its submenus; wxNOT_FOUND when none.
int FindItemByText(wxMenu& menu, const wxString& text);

// Whether the bar holds an item with that id anywhere.
bool BarHolds(wxMenuBar& bar, int id);

// Takes the menu's direct item with that id out into slot (the slot is emptied when
// the menu has no such item).
void TakeOut(wxMenu* menu, int id, wxMenuItem*& slot);

// Inserts item at position; false (nothing changes) when the position is beyond the
// end or the item is null.
bool InsertAt(wxMenu& menu, std::size_t position, wxMenuItem* item);

// Deletes the first separator found depth first, when it is a direct item of menu.
void DeleteFirstSeparator(wxMenu& menu);

// The item's label without its shortcut text and mnemonic marks.
wxString PlainLabel(const wxMenuItem& item);
