// A deletion of several remote entries, split so that each request names one
// account and one folder: a worker deletes every entry of a request by its name in
// the request's folder, so entries of other folders or accounts must not share one.
#pragma once

#include "Net/forms/FileItem.h"

#include <vector>

namespace orv {

struct RemoteDeleteBatch
{
    wxString accountId;
    wxString folder;
    FileItemList items;
};

// In the order in which each account and folder first appears.
std::vector<RemoteDeleteBatch> SplitDeleteByFolder(const FileItemList& items);

} // namespace orv
