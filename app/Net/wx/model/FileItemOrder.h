// The order of a remote tree's entries: by kind (folders, links, files; the kind
// numbers), then by name ignoring case. Stable, so equal names keep their order.
#pragma once

#include "Net/forms/FileItem.h"

namespace orv {

void SortByTypeAndName(FileItemList& items);

} // namespace orv
