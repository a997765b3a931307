/*
 * Moves a pane's file between a server and its local copy, using two listings of the file to
 * decide whether an upload needs a question. Fetch records the stamp, Save passes it to
 * OverwriteAllowed, which lists the file again and compares, and a sent upload renews it. The
 * listings and transfers run through RunOffInterfaceThread with results written to captured
 * variables that are read once it returns.
 */
#include "comparewindow/model/RemotePaneFiles.h"

#include "common/UrlPasswords.h"
#include "comparewindow/model/OffInterfaceThread.h"
#include "platform/ConfinedItems.h"
#include "platform/UserFolders.h"
#include "services/PromptService.h"

#include <wx/intl.h>

stRemoteStamp RemoteStampOf(const orv::FileItem& item)
{
    stRemoteStamp stamp;
    // Sets a listed file apart from the default stamp that StampNow returns when the listing
    // fails.
    stamp.known = true;
    stamp.size = item.size;
    stamp.date = item.date;
    return stamp;
}

wxString NewRemoteCopyPath(const wxString& folder, const wxString& folderName,
                           const wxString& remotePath)
{
    if (folder.empty())
        return wxString();
    const wxString own = folder + "/" + folderName;
    if (!zdPlatform::CreateNewPrivateFolder(own.utf8_string()))
        return wxString();
    const wxString name = remotePath.AfterLast('/');
    // A refused name is replaced rather than treated as a failure, so the file can still be
    // fetched under another local name.
    return own + "/" + (zdPlatform::IsPlainName(name.utf8_string()) ? name : wxString("file"));
}

RemoteServerCopy CompareServerCopy(const stRemoteStamp& recorded, bool listed,
                                   const stRemoteStamp& now)
{
    // This comes before the look at the recorded stamp, so a file that cannot be listed raises the
    // question even when nothing was recorded.
    if (!listed || !now.known)
        return RemoteServerCopy::Unlisted;
    if (!recorded.known)
        return RemoteServerCopy::Unchanged;
    if (recorded.size != now.size)
        return RemoteServerCopy::Changed;
    // With equal sizes the dates decide; if either is missing, the copy counts as unchanged.
    if (recorded.date.IsValid() && now.date.IsValid() && recorded.date != now.date)
        return RemoteServerCopy::Changed;
    return RemoteServerCopy::Unchanged;
}

wxString RemoteFilesUnreachable()
{
    return _("Remote files cannot be reached: the remote-files manager did not start.");
}

bool RemotePaneFiles::Resolve(const wxString& address, const wxString& accountId,
                              orv::RemoteAddress& where, wxString& error)
{
    if (!m_files.Resolve(address, where)) {
        // The address may carry a login, so passwords are taken out before it is shown.
        error = wxString::Format(_("No remote account serves %s."), TextWithoutPasswords(address));
        return false;
    }
    // The chosen account replaces only the account; the path stays as resolved.
    if (!accountId.empty())
        where.accountId = accountId;
    return true;
}

stRemoteStamp RemotePaneFiles::StampNow(const orv::RemoteAddress& where,
                                        const orv::RemoteStop& stop, wxString* error)
{
    orv::FileItem item;
    wxString reason;
    bool listed = false;
    RunOffInterfaceThread([&] { listed = m_files.Stat(where, item, reason, stop); });
    if (!listed) {
        if (error)
            *error = reason;
        return stRemoteStamp();
    }
    return RemoteStampOf(item);
}

bool RemotePaneFiles::Fetch(const orv::RemoteAddress& where, const wxString& localPath,
                            stRemoteStamp& stamp, wxString& error, const orv::RemoteStop& stop)
{
    // Listed before the download: a change made in between makes the save ask, never
    // the other way round. A folder the server does not list at all (no connection, a
    // refused login or host key) is not asked for the file: its questions were asked.
    const size_t slash = where.path.rfind('/');
    // "/docs/a.txt" is listed in "/docs"; "/a.txt" and a bare "a.txt" are both listed in "/".
    const orv::RemoteAddress folder{where.accountId, slash == wxString::npos || slash == 0
                                                         ? wxString("/")
                                                         : where.path.Left(slash)};
    orv::RemoteListingRequest request;
    request.recursive = false;
    orv::FileItemList entries;
    bool listed = false;
    RunOffInterfaceThread([&] { listed = m_files.List(folder, request, entries, error, stop); });
    if (!listed)
        return false;
    // If the listing lacks the name, the stamp stays unknown and the download is still tried.
    stRemoteStamp found;
    const wxString name = where.path.Mid(slash == wxString::npos ? 0 : slash + 1);
    for (const orv::FileItem& entry : entries)
        if (entry.name == name)
            found = RemoteStampOf(entry);
    bool fetched = false;
    RunOffInterfaceThread([&] { fetched = m_files.Download(where, localPath, error, stop); });
    if (!fetched)
        return false;
    // The caller's stamp is written only after a complete download, so a failed fetch leaves the
    // earlier one.
    stamp = found;
    return true;
}

bool RemotePaneFiles::OverwriteAllowed(const orv::RemoteAddress& where, const wxString& shownName,
                                       const stRemoteStamp& stamp, const orv::RemoteStop& stop)
{
    wxString reason;
    const stRemoteStamp now = StampNow(where, stop, &reason);
    // A stop can make the listing fail, which would look like a missing file; leaving here avoids
    // a pointless question.
    if (stop && stop())
        return false;
    wxString question;
    switch (CompareServerCopy(stamp, now.known, now)) {
    case RemoteServerCopy::Unchanged:
        return true;
    case RemoteServerCopy::Changed:
        question = wxString::Format(
            _("%s was changed on the server since it was opened. Overwrite it?"), shownName);
        break;
    case RemoteServerCopy::Unlisted:
        question = wxString::Format(
            _("%s could not be found on the server (%s). Upload the file there anyway?"), shownName,
            reason);
        break;
    }
    // Only a clear Yes allows the upload, and No is the default button.
    return ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kNoDefault |
                                                zdxBoxStyle::kIconWarning) == zdxANSWER_YES;
}

RemoteSaveResult RemotePaneFiles::Save(const wxString& localPath, const orv::RemoteAddress& where,
                                       const wxString& shownName, stRemoteStamp& stamp,
                                       wxString& error, const orv::RemoteStop& stop)
{
    const bool allowed = OverwriteAllowed(where, shownName, stamp, stop);
    // OverwriteAllowed also answers false on a stop, so this test must come before the one for
    // allowed, or a stop would be reported as the user declining.
    if (stop && stop()) {
        error = _("Stopped");
        return RemoteSaveResult::Failed;
    }
    if (!allowed)
        return RemoteSaveResult::Declined;
    bool sent = false;
    RunOffInterfaceThread([&] { sent = m_files.Upload(localPath, where, error, stop); });
    if (!sent)
        return RemoteSaveResult::Failed;
    // The upload changes the server's listing, so the old stamp would make the next save ask about
    // this pane's own upload. If this listing fails the stamp becomes unknown, and a later save
    // that finds the file listed goes ahead without asking.
    stamp = StampNow(where, stop);
    return RemoteSaveResult::Sent;
}
