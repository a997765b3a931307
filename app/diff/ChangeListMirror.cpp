/*
 * Swaps the two sides of change records in place, for one record or along a list's m_next chain.
 */
#include "diff/ChangeListMirror.h"

#include "services/change_info.h"
#include "services/zdxResult.h"

#include <utility>

// A second call restores the record, so mirroring a list twice undoes it. Kinds other than the
// four keep their letter.
void MirrorChangeRecord(change_info& record)
{
    std::swap(record.m_first0, record.m_first1);
    std::swap(record.m_last0, record.m_last1);
    switch (record.m_kind) {
    case 'a':
        record.m_kind = 'd';
        break;
    case 'd':
        record.m_kind = 'a';
        break;
    case 'f':
        record.m_kind = 'g';
        break;
    case 'g':
        record.m_kind = 'f';
        break;
    default:
        break;
    }
}

void MirrorChangeList(zdxResult& list)
{
    for (change_info* record = list.GetList(0); record; record = record->m_next)
        MirrorChangeRecord(*record);
}
