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

// paths: the files of panes 1 to 3 (empty for a pane without one).
BookmarkTarget TargetOf(const CBookmarkList::list_item& bookmark, const wxString paths[3],
                        bool threeWay);

} // namespace textview
