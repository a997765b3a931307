#include "mainframe/RemoteFolderJudge.h"

#include "mainframe/zdxCmdLineProcessor.h"

bool ServerCallsItAFolder(orv::RemoteFiles& files, const wxString& address)
{
    orv::RemoteAddress where;
    if (!files.Resolve(address, where))
        return false;
    orv::FileItem item;
    wxString error;
    if (!files.Stat(where, item, error, {}))
        return false;
    if (orv::IsTypeDir(item.type))
        return true;
    if (item.type != orv::FileItemTypeLink)
        return false;
    orv::RemoteListingRequest request;
    request.recursive = false;
    orv::FileItemList entries;
    return files.List(where, request, entries, error, {});
}

void SettleRemoteCommandLineFolders(zdxCmdLineProcessor& processor)
{
    if (!processor.HasUnsettledRemotePaths())
        return;
    if (const std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles())
        processor.SettleRemoteFolders(
            [&files](const wxString& address) { return ServerCallsItAFolder(*files, address); });
}
