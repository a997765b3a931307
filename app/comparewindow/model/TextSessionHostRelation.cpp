#include "comparewindow/model/TextSessionHost.h"

#include "textcompare/RelationBlock.h"

// The merge's real lines find their block in relational lines mode.
bool TextSessionHost::GetBlockByLine(int pair, int line, bool rightSide, int& offset1,
                                     int& offset2) const
{
    stRelationBlock found;
    if (!m_controller || !FindRelationBlock(*m_controller, pair, rightSide, line, true, found))
        return false;
    offset1 = found.offset1;
    offset2 = found.offset2;
    return true;
}
