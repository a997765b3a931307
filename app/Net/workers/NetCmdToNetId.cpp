/*
 * Turns a command code into an event id by using the code as an index into a fixed table. The rows
 * must therefore stand in the numeric order of the command codes.
 */
#include "Net/workers/NetCmdToNetId.h"

#include "Net/events/NetCommand.h"
#include "Net/events/NetEventIds.h"

namespace orv {

int NetCmdToNetId(int command)
{
    static const int ids[] = {
        orvID_NET_PROTOCOL_STATUS,             // none
        orvID_NET_PROTOCOL_CHECK_FEATURES,     // CheckFeatures
        orvID_NET_PROTOCOL_CONNECT,            // Connect
        orvID_NET_PROTOCOL_CLOSE,              // Close
        orvID_NET_PROTOCOL_STATUS,             // Status
        orvID_NET_PROTOCOL_STATUS,             // SetAccountData
        orvID_NET_PROTOCOL_STATUS,             // SetAccountSetting
        orvID_NET_PROTOCOL_FOLDER_DOWNLOAD,    // FolderDownload
        orvID_NET_PROTOCOL_FOLDER_UPLOAD,      // FolderUpload
        orvID_NET_PROTOCOL_FILE_DOWNLOAD,      // FileDownload
        orvID_NET_PROTOCOL_FILE_UPLOAD,        // FileUpload
        orvID_NET_PROTOCOL_FILE_DELETE,        // FileDelete
        orvID_NET_PROTOCOL_FILE_CREATE,        // FileCreate
        orvID_NET_PROTOCOL_RENAME,             // Rename
        orvID_NET_PROTOCOL_FOLDER_DELETE,      // FolderDelete
        orvID_NET_PROTOCOL_FOLDER_CREATE,      // FolderCreate
        orvID_NET_PROTOCOL_CHANGE_PERMISSIONS, // ChangePermissions
        orvID_NET_PROTOCOL_LIST,               // List
        orvID_NET_PROTOCOL_LINK_OPEN,          // LinkOpen
        orvID_NET_PROTOCOL_BATCH_DOWNLOAD,     // BatchDownload
        orvID_NET_PROTOCOL_BATCH_UPLOAD,       // BatchUpload
        orvID_NET_PROTOCOL_BATCH_DELETE,       // BatchDelete
        orvID_NET_PROTOCOL_STATUS,             // Stop
        orvID_NET_PROTOCOL_REMOTE_CRC,         // FileRemoteCRC
    };
    // This catches a missing or surplus row at compile time, but not two rows in the wrong order.
    // A code added after NetCommandFileRemoteCRC needs a row, and this check and the range test
    // below must then name the new last code.
    static_assert(sizeof(ids) / sizeof(ids[0]) == NetCommandFileRemoteCRC + 1,
                  "one id per command code");
    // The test must come before the indexing: -1 or a code past the last would read outside the
    // table.
    if (command < 0 || command > NetCommandFileRemoteCRC)
        return orvID_NET_PROTOCOL_STATUS;
    return ids[command];
}

} // namespace orv
