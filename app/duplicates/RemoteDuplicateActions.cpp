/*
 * Deletes or renames one file on its server. Both actions begin with ListedAsSeen, which lists the
 * file's folder afresh and compares type, size and time with the record; a mismatch ends the call
 * before the server is asked to change anything. The record is altered only after the server
 * reports success, so a failed call leaves it as it was.
 */
#include "duplicates/RemoteDuplicateActions.h"

#include "duplicates/DuplicateActions.h"
#include "duplicates/FDRemotePaths.h"

#include <wx/intl.h>

namespace {

// "/pub/a.txt" gives "/pub", "/a.txt" gives "/" and "a.txt" gives an empty string.
wxString FolderOf(const wxString& path)
{
    const size_t slash = path.rfind('/');
    if (slash == wxString::npos)
        return wxString();
    return slash == 0 ? wxString("/") : path.Left(slash);
}

// Joins what FolderOf split: "b" below "/pub" is "/pub/b", below "/" it is "/b" and below an empty
// folder plain "b".
wxString Below(const wxString& folder, const wxString& name)
{
    return folder.empty() ? name : folder.EndsWith("/") ? folder + name : folder + "/" + name;
}

// Compares names exactly, case included. The pointer leads into items and is good only while that
// list lives unchanged.
const orv::FileItem* Listed(const orv::FileItemList& items, const wxString& name)
{
    for (const orv::FileItem& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

// The file's folder as the server lists it now, and whether the file in it is the one
// the search saw.
bool ListedAsSeen(orv::RemoteFiles* remote, const stDupFileData& file, orv::FileItemList& items,
                  wxString& reason)
{
    if (!remote) {
        reason = _("Remote files cannot be reached: remote files could not be started.");
        return false;
    }
    orv::RemoteListingRequest request;
    request.recursive = false;
    if (!remote->List({file.m_accountId, FolderOf(file.m_remotePath)}, request, items, reason,
                      orv::RemoteStop()))
        return false;
    const orv::FileItem* listed = Listed(items, file.m_remotePath.AfterLast('/'));
    if (!listed) {
        reason = _("The file is no longer on the server.");
        return false;
    }
    // A time missing on either side counts as equal, leaving type and size to decide. Ticks are
    // whole seconds, so a difference in fractions is ignored.
    const bool sameTime = !file.m_modified.IsValid() || !listed->date.IsValid() ||
                          listed->date.GetTicks() == file.m_modified.GetTicks();
    if (listed->type != orv::FileItemTypeFile ||
        static_cast<std::uint64_t>(listed->size) != file.m_size || !sameTime) {
        reason = _("The file has changed on the server since the search.");
        return false;
    }
    return true;
}

} // namespace

bool DeleteRemoteDuplicate(orv::RemoteFiles* remote, stDupFileData& file, wxString& reason)
{
    orv::FileItemList items;
    if (!ListedAsSeen(remote, file, items, reason))
        return false;
    // Described from the record, which the check above has just matched against the server's
    // listing.
    orv::FileItem doomed;
    doomed.name = file.m_remotePath.AfterLast('/');
    doomed.remoteFolder = FolderOf(file.m_remotePath);
    doomed.remotePath = file.m_remotePath;
    doomed.accountId = file.m_accountId;
    doomed.type = orv::FileItemTypeFile;
    doomed.keep = false;
    if (!remote->DeleteItems({file.m_accountId, doomed.remoteFolder}, {doomed}, reason,
                             orv::RemoteStop()))
        return false;
    file.m_isDeleted = 1;
    return true;
}

bool RenameRemoteDuplicate(orv::RemoteFiles* remote, stDupFileData& file, const wxString& newName,
                           wxString& reason)
{
    orv::FileItemList items;
    if (!ListedAsSeen(remote, file, items, reason))
        return false;
    // Uses the listing the check fetched, so no second request is needed. The file's present name
    // is in it too, so renaming to the same name is refused.
    if (Listed(items, newName)) {
        reason = NameUsedReason(newName);
        return false;
    }
    const wxString to = Below(FolderOf(file.m_remotePath), newName);
    if (!remote->Rename({file.m_accountId, file.m_remotePath}, to, reason, orv::RemoteStop()))
        return false;
    // m_path takes the escaped name, while m_remotePath and m_entryName take it raw: a "#" in
    // newName is escaped only in the first. m_nativePath is emptied so that it does not keep the
    // old name.
    file.m_path = file.m_path.BeforeLast('/') + "/" + EscapedRemotePath(newName);
    file.m_nativePath.clear();
    file.m_remotePath = to;
    file.m_entryName = newName;
    file.m_isRenamed = 1;
    return true;
}
