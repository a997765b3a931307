/*
 * Sends one listing request for a side and hands the items to RemoteListingEntries, which builds
 * the tree below root. A request that fails puts its error on root instead, and one that was
 * stopped only marks root incomplete.
 */
#include "folders/RemoteSideScan.h"

#include "folders/FolderErrors.h"
#include "folders/RemoteListingEntries.h"

#include "Net/forms/UnreadLinesNotice.h"

#include <wx/intl.h>

int64_t RemoteSideScan::List(directory_file_data* root, const orv::RemoteAddress& folder,
                             const wxString& shownPath)
{
    if (!root)
        return 0;
    // Returns 0, the count of entries added, so that each failing path can end with it.
    auto fail = [&](int32_t code, const wxString& reason) {
        root->error = code;
        root->incomplete = 1;
        if (m_errors)
            m_errors(shownPath, code, reason, 0);
        return 0;
    };
    if (!m_files)
        return fail(ZD_ERR_REMOTE_LIST,
                    _("Remote files cannot be reached: the remote-files manager is not running."));
    orv::RemoteListingRequest request;
    request.recursive = m_recursive;
    request.checksums = m_checksumKind > 0;
    request.checksumKind = m_checksumKind;
    std::size_t unread = 0;
    // The request holds a pointer to this local counter, so the count is read only after List has
    // returned.
    request.unreadLines = &unread;
    orv::FileItemList items;
    wxString error;
    const orv::RemoteStop stop = [this]() { return m_stop && m_stop(); };
    if (!m_files->List(folder, request, items, error, stop)) {
        // The stop is tested before the failure is reported, so a listing the user ended does not
        // appear as a server error.
        if (stop()) {
            root->incomplete = 1;
            return 0;
        }
        return fail(ZD_ERR_REMOTE_LIST, error);
    }
    const auto unreadIn = [this](const wxString& path, std::size_t lines) {
        if (m_errors)
            m_errors(path, ZD_ERR_REMOTE_UNREAD, orv::UnreadLinesNotice(lines), lines);
    };
    RemoteListingEntries entries(
        folder.path, request.checksums,
        [this](const wxString& path, int32_t code) {
            if (m_errors)
                m_errors(path, code, wxString(), 0);
        },
        unreadIn);
    entries.MarkUnread(root, shownPath, unread);
    return entries.Add(root, items);
}
