// Small helpers for the toolkit's menus, list controls and labels (application-wide
// helpers). User-interface thread.
#pragma once

#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>

// Detaches the item with that id from the menu's own items (not its submenus). With
// out given it receives the item (null when none was found) and the caller owns it;
// otherwise the item is destroyed. Nothing happens for a null menu.
void ZDx_RemoveMenu(wxMenu* menu, int id, wxMenuItem** out);
// The same for the item itself; nothing happens when menu or item is null.
void ZDx_RemoveMenu(wxMenu* menu, wxMenuItem* item, wxMenuItem** out);
// Deletes every item, each first made a plain item; submenus they carried stay alive
// (their owner keeps them).
void ZDx_RemoveMenuItems(wxMenu* menu);

// Inserts a row with text in its first column, then widens the given column to the
// text's width plus 20 pixels when the text is wider. A column outside the list's
// columns inserts nothing.
void InsertListItemEx(wxListCtrl* list, int row, int column, const wxString& text);
// Fits the column to its widest text (at least minWidth; a negative minimum is the
// list's client width) and makes the list exactly as high as its rows plus 5 pixels.
void AdjustColumnWidth(wxListCtrl* list, int column, int minWidth);
// The width in pixels of text in the label's font.
void GetStaticTextLength(wxStaticText* label, int& width, const wxString& text);
