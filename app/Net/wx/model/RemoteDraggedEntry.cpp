#include "Net/wx/model/RemoteDraggedEntry.h"

#include "files/RemotePathForms.h"

namespace orv {

FileItem RemoteDraggedEntry(const FileItem& row)
{
    if (row.type != FileItemTypeUpDir)
        return row;
    FileItem folder = row;
    folder.type = FileItemTypeDirectory;
    int found = 0;
    int atRoot = 0;
    const wxString split = GetFTPParent(row.remoteFolder.wc_str(), found, atRoot);
    if (found && !atRoot) {
        // The last "/" became the "|" between the folder above and the name.
        const size_t bar = row.remoteFolder.rfind('/');
        folder.remoteFolder = split.Left(bar);
        folder.name = split.Mid(bar + 1);
    } else {
        folder.name.clear();
    }
    return folder;
}

} // namespace orv
