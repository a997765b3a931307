#include "Net/wx/model/FileItemOrder.h"

namespace orv {

void SortByTypeAndName(FileItemList& items)
{
    // std::list::sort is stable.
    items.sort([](const FileItem& a, const FileItem& b) {
        if (a.type != b.type)
            return a.type < b.type;
        return a.name.CmpNoCase(b.name) < 0;
    });
}

} // namespace orv
