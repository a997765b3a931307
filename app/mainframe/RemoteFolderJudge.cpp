#include "mainframe/RemoteFolderJudge.h"

#include "files/UrlUserInfo.h"
#include "mainframe/zdxCmdLineProcessor.h"

#include <wx/intl.h>

RemoteEntryKind ServerListsAs(orv::RemoteFiles& files, const wxString& address, wxString& error)
{
    orv::RemoteAddress where;
    if (!files.Resolve(address, where))
        return RemoteEntryKind::kFile;
    // The folder the address is in is listed: a failure there is the server's, or its
    // connection's, never the entry's.
    wxString path = where.path;
    while (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    if (path.empty())
        path = "/";
    const size_t slash = path.rfind('/');
    const bool root = path == "/";
    const orv::RemoteAddress folder{
        where.accountId, root || slash == 0 || slash == wxString::npos ? "/" : path.Left(slash)};
    orv::RemoteListingRequest request;
    request.recursive = false;
    orv::FileItemList entries;
    if (!files.List(folder, request, entries, error, {}))
        return RemoteEntryKind::kUnknown;
    if (root)
        return RemoteEntryKind::kFolder;
    const wxString name = path.Mid(slash == wxString::npos ? 0 : slash + 1);
    for (const orv::FileItem& entry : entries) {
        if (entry.name != name)
            continue;
        if (orv::IsTypeDir(entry.type))
            return RemoteEntryKind::kFolder;
        if (entry.type != orv::FileItemTypeLink)
            return RemoteEntryKind::kFile;
        orv::FileItemList inside;
        wxString unlisted;
        return files.List(where, request, inside, unlisted, {}) ? RemoteEntryKind::kFolder
                                                                : RemoteEntryKind::kFile;
    }
    return RemoteEntryKind::kFile;
}

wxString SettleRemoteCommandLineFolders(zdxCmdLineProcessor& processor)
{
    if (!processor.RemoteFolderAnswersMatter())
        return wxString();
    const std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles();
    if (!files)
        return wxString();
    wxString failure;
    processor.SettleRemoteFolders([&files, &failure](const wxString& address) {
        if (!failure.empty())
            return false;
        wxString error;
        const RemoteEntryKind kind = ServerListsAs(*files, address, error);
        if (kind == RemoteEntryKind::kUnknown)
            failure =
                wxString::Format(_("The server could not be asked whether %s is a folder: %s"),
                                 StripUrlUserInfo(address, true), error);
        return kind == RemoteEntryKind::kFolder;
    });
    return failure;
}
