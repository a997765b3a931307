#include "Net/wx/model/RemoteDeleteBatches.h"

#include <algorithm>

namespace orv {

std::vector<RemoteDeleteBatch> SplitDeleteByFolder(const FileItemList& items)
{
    std::vector<RemoteDeleteBatch> batches;
    for (const FileItem& item : items) {
        auto same = [&](const RemoteDeleteBatch& batch) {
            return batch.accountId == item.accountId && batch.folder == item.remoteFolder;
        };
        auto found = std::find_if(batches.begin(), batches.end(), same);
        if (found == batches.end())
            found = batches.insert(batches.end(), {item.accountId, item.remoteFolder, {}});
        found->items.push_back(item);
    }
    return batches;
}

} // namespace orv
