/*
 * The pair is settled first, since it decides one flag and also limits when a bookmark can be
 * added.
 */
#include "textview/model/PaneMenuFlags.h"

namespace textview {

int PaneMenuPair(const PaneMenuFacts& facts)
{
    if (!facts.threeWay)
        return 1;
    if (facts.pane == 1 || facts.pane == 3)
        return facts.pane == 1 ? 1 : 2;
    return facts.activePair == 2 ? 2 : 1;
}

unsigned PaneMenuFlags(const PaneMenuFacts& facts)
{
    const int pair = PaneMenuPair(facts);
    unsigned flags = facts.threeWay && pair == 2 ? kMenuPair23 : 0;
    // A padding row has no line to mark.
    if (facts.realLine <= 0)
        return flags;
    // A marked line can be unmarked whatever its row type or the show mode; the conditions below
    // only restrict adding.
    if (facts.bookmarked)
        return flags | kMenuDeleteBookmark;
    const bool padding = facts.rowType >= 2 && facts.rowType <= 4;
    if (facts.hasFile && !padding && (pair != 2 || facts.showMode == 0))
        flags |= kMenuAddBookmark;
    return flags;
}

} // namespace textview
