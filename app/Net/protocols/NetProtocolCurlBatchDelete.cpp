// Deleting remote files and folders, a folder's content first when asked to
// recurse. Each item is deleted in the folder it names; a link to a folder is
// removed itself, never entered.
#include "Net/forms/RemotePathBuilder.h"
#include "Net/protocols/NetProtocolCurl.h"

#include <wx/intl.h>

namespace orv {

bool NetProtocolCurl::BatchDeleteStart(const wxString& remoteFolder, std::list<FileItem>& items,
                                       bool recursive)
{
    const CommandScope scope(*this, NetCommandBatchDelete);
    if (!DoConnectionSetup(false))
        return false;
    batch_.Start({remoteFolder});
    DeleteLevel(remoteFolder, items, recursive, 0);
    return EndBatch(true, _("Batch delete completed successfully."));
}

bool NetProtocolCurl::DeleteLevel(const wxString& remoteFolder, std::list<FileItem>& items,
                                  bool recursive, int depth)
{
    const wxString kept = remoteFolder_;
    const wxString level = remoteFolder.empty() ? remoteFolder_ : remoteFolder;
    const std::size_t before = batch_.Failures();
    std::list<FileItem> copies = items;
    for (FileItem& item : copies) {
        item.processed = false;
        const wxString folder = item.remoteFolder.empty() ? level : item.remoteFolder;
        remoteFolder_ = folder;
        const wxString path = BuildPathFromParts(PathRules(), folder, item.name, false);
        listedNames_.Note(path, item.nameEncoding);
        if (IsAbortRequested()) {
            batch_.Stop(path, _("Stopped before it was deleted."));
            MarkAborted();
            break;
        }
        if (item.type == FileItemTypeLink) {
            item.type = GetLinkType(folder, item.name);
            remoteFolder_ = folder;
            if (item.type == FileItemTypeLink) {
                batch_.Fail(path, GetResultText());
                continue;
            }
        }
        if (item.type == FileItemTypeDirectory) {
            item.processed = DeleteFolder(item, folder, recursive, depth);
        } else if (item.type == FileItemTypeFile || item.type == FileItemTypeLinkFile ||
                   item.type == FileItemTypeLinkDirectory) {
            // A link, to a folder too, goes as a file does: a folder removal
            // refuses it, and what it leads to stays.
            item.processed = FileDeleteStart(item.name);
            if (!item.processed)
                batch_.Fail(path, GetResultText());
        }
    }
    listing_ = copies;
    remoteFolder_ = kept;
    return batch_.Failures() == before;
}

bool NetProtocolCurl::DeleteFolder(FileItem& item, const wxString& folder, bool recursive,
                                   int depth)
{
    const wxString remotePath = BuildPathFromParts(PathRules(), folder, item.name, true);
    wxString listingFailure;
    if (recursive) {
        if (depth >= BatchOutcome::maxDepth || !batch_.Enter(remotePath)) {
            batch_.Fail(remotePath, depth >= BatchOutcome::maxDepth ? _("too deep")
                                                                    : _("a folder entered before"));
            return false;
        }
        if (ListStart(remotePath, wxString(), false)) {
            // What the listing could not read stays, and so does the folder.
            listingFailure = UnreadLinesText();
            std::list<FileItem> content = listing_;
            for (FileItem& entry : content)
                entry.remoteFolder.clear();
            if (!content.empty())
                DeleteLevel(remotePath, content, recursive, depth + 1);
        } else {
            // Its content stays untouched; only an empty folder can still go.
            listingFailure = GetResultText();
        }
        remoteFolder_ = folder;
    }
    if (!FolderDeleteStart(item.name)) {
        batch_.Fail(remotePath, listingFailure.empty() ? GetResultText() : listingFailure);
        return false;
    }
    return true;
}

} // namespace orv
