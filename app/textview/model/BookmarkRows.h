// What the bookmark dialog lists and where its Go To leads: the bookmarks of the files
// the panes show (not those a merge dropped), newest first, each keeping its id so the
// row the user chose is the bookmark acted on; and the pane, pair and line-table slot
// a bookmark is shown in. Display-free.
#pragma once

#include "textview/model/CBookmarkList.h"

#include <vector>

namespace textview {

std::vector<CBookmarkList::list_item> ListedBookmarks(const CBookmarkList& bookmarks,
                                                      const wxString paths[3]);

struct BookmarkTarget
{
    int pane = 0; // 0: no pane shows the bookmark's file
    int pair = 1;
    int slot = 0;
};

// The text a bookmark keeps of its line (UTF-8, length bytes): its first 51 bytes, the
// whole line when shorter; a character the cut would split is left out whole.
wxString BookmarkLineText(const char* text, int length);

// paths: the files of panes 1 to 3 (empty for a pane without one).
BookmarkTarget TargetOf(const CBookmarkList::list_item& bookmark, const wxString paths[3],
                        bool threeWay);

} // namespace textview

class CTextModes;

namespace textview {

// The zero-based row that shows line (from 1) of the slot's file in the window's show
// mode: in mode 1 (differences only) its difference-and-fake row, in mode 2 (matches
// only) its match row, numbered as the controller numbers the rows it lays out in
// those modes; -1 when the show mode hides the line or there is no such row.
int RowOfBookmark(CTextModes& modes, int slot, std::int64_t line);

} // namespace textview
