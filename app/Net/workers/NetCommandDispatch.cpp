/*
 * Maps command codes to the protocol calls that start them. FindFileCommand looks a code up in a
 * constant table, whose entries pair a flag with a function that takes the protocol object and the
 * parameter block. Each function picks the parameters its call needs and returns whether the
 * command started, so a new command needs only a row here.
 */
#include "Net/workers/NetCommandDispatch.h"

#include "Net/events/NetCommand.h"
#include "Net/protocols/NetProtocolFileBased.h"
#include "Net/workers/NetThreadFileCommandParams.h"

#include <map>

namespace orv {

namespace {

using P = NetProtocolFileBased;
using C = NET_THREAD_FILE_COMMAND_PARAMS;

// The listing alone decides the result. Checksums are asked for only after it has started and with
// a mode above 0, and what ListCRCStart returns is ignored, so a listing goes on without them.
bool List(P& p, C& c)
{
    if (!p.ListStart(c.firstPath, c.name, c.extraText, c.listInitial))
        return false;
    if (c.checksumMode > 0)
        p.ListCRCStart(c.firstPath, c.checksumMode, c.checksumValue);
    return true;
}

// The checksumValue field serves both ways: it goes in as an argument and, on success, comes back
// holding the algorithm that FileRemoteCRCStart chose. An answer of 0 means nothing was started
// and leaves the field as it was.
bool RemoteChecksum(P& p, C& c)
{
    const int algorithm =
        p.FileRemoteCRCStart(c.firstPath, c.name, c.checksumMode, c.checksumValue);
    if (algorithm == 0)
        return false;
    c.checksumValue = algorithm;
    return true;
}

// The source, target and items come from the parameter block itself, while the flags, filters and
// value travel in its userData.
bool BatchDownload(P& p, C& c)
{
    const NET_USER_DATA& u = c.userData;
    return p.BatchDownloadStart(c.firstPath, c.secondPath, c.items, u.flags, c.recursive,
                                u.includeFilters, u.excludeFilters, u.value);
}

const std::map<int, NetFileCommand>& Commands()
{
    // Built on the first call and never changed after, so pointers to its entries stay valid while
    // the program runs. The flag is true for the file and folder transfers and the three batch
    // commands, and false for the rest.
    static const std::map<int, NetFileCommand> commands = {
        {NetCommandCheckFeatures, {false, [](P& p, C&) { return p.CheckFeaturesStart(); }}},
        {NetCommandConnect, {false, [](P& p, C& c) { return p.ConnectStart(c.extraText); }}},
        {NetCommandClose, {false, [](P& p, C&) { return p.CloseStart(); }}},
        {NetCommandStatus, {false, [](P& p, C&) { return p.StatusStart(); }}},
        {NetCommandFolderDownload,
         {true, [](P& p, C& c) { return p.FolderDownloadStart(c.firstPath, c.secondPath); }}},
        {NetCommandFolderUpload,
         {true, [](P& p, C& c) { return p.FolderUploadStart(c.firstPath, c.secondPath); }}},
        {NetCommandFileDownload,
         {true,
          [](P& p, C& c) {
              return p.FileDownloadStart(c.firstPath, c.name, c.secondPath, nullptr);
          }}},
        {NetCommandFileUpload,
         {true, [](P& p, C& c) { return p.FileUploadStart(c.firstPath, c.secondPath); }}},
        {NetCommandFileDelete, {false, [](P& p, C& c) { return p.FileDeleteStart(c.firstPath); }}},
        {NetCommandFileCreate, {false, [](P& p, C& c) { return p.FileCreateStart(c.firstPath); }}},
        {NetCommandRename,
         {false,
          [](P& p, C& c) {
              // Replacing is tested first, so it takes the folder path as it is, even when empty.
              // Without it, an empty firstPath selects the rename that gets only the two names.
              if (c.replace)
                  return p.RenameReplacingStart(c.firstPath, c.oldName, c.newName);
              return c.firstPath.empty() ? p.RenameStart(c.oldName, c.newName)
                                         : p.RenameInFolderStart(c.firstPath, c.oldName, c.newName);
          }}},
        {NetCommandFolderDelete,
         {false, [](P& p, C& c) { return p.FolderDeleteStart(c.firstPath); }}},
        {NetCommandFolderCreate,
         {false, [](P& p, C& c) { return p.FolderCreateStart(c.firstPath); }}},
        {NetCommandChangePermissions,
         {false, [](P& p, C& c) { return p.ChangePermissionsStart(c.firstPath, c.permissions); }}},
        {NetCommandList, {false, List}},
        {NetCommandLinkOpen,
         {false,
          [](P& p, C& c) {
              return p.LinkOpenStart(c.firstPath, c.name, c.secondPath, c.linkOnly);
          }}},
        {NetCommandBatchDownload, {true, BatchDownload}},
        {NetCommandBatchUpload,
         {true, [](P& p, C& c) { return p.BatchUploadStart(c.firstPath, c.secondPath, c.items); }}},
        {NetCommandBatchDelete,
         {true, [](P& p, C& c) { return p.BatchDeleteStart(c.firstPath, c.items, c.recursive); }}},
        {NetCommandFileRemoteCRC, {false, RemoteChecksum}},
    };
    return commands;
}

} // namespace

// Codes without a row, such as the one for Stop, give null, so the result must be tested before
// use. The entry belongs to the table and must not be deleted.
const NetFileCommand* FindFileCommand(int code)
{
    const auto& commands = Commands();
    const auto found = commands.find(code);
    return found == commands.end() ? nullptr : &found->second;
}

} // namespace orv
