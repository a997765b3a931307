// The command codes of a worker's queue. The worker loop itself runs SetAccountData,
// SetAccountSetting and Stop; the others reach the account's protocol. 0 is no
// command.
#pragma once

namespace orv {

enum NetCommand : int
{
    NetCommandNone = 0,
    NetCommandCheckFeatures = 1,
    NetCommandConnect = 2,
    NetCommandClose = 3,
    NetCommandStatus = 4,
    NetCommandSetAccountData = 5,
    NetCommandSetAccountSetting = 6,
    NetCommandFolderDownload = 7,
    NetCommandFolderUpload = 8,
    NetCommandFileDownload = 9,
    NetCommandFileUpload = 10,
    NetCommandFileDelete = 11,
    NetCommandFileCreate = 12,
    NetCommandRename = 13,
    NetCommandFolderDelete = 14,
    NetCommandFolderCreate = 15,
    NetCommandChangePermissions = 16,
    NetCommandList = 17,
    NetCommandLinkOpen = 18,
    NetCommandBatchDownload = 19,
    NetCommandBatchUpload = 20,
    NetCommandBatchDelete = 21,
    NetCommandStop = 22,
    NetCommandFileRemoteCRC = 23
};

} // namespace orv
