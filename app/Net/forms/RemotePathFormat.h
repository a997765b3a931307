// The three written forms of a remote path.
#pragma once

namespace orv {

enum RemotePathFormat : int
{
    RemotePathFormatFTP = 0,        // "FTP::account|path"
    RemotePathFormatNetLibrary = 1, // "ORVNET::" with hexadecimal parts
    RemotePathFormatURL = 2         // "ftp://" or "sftp://"
};

} // namespace orv
