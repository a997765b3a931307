// The ids that the remote-files event types carry. Each family has a catch-all id
// that a window registers to receive every event of its type; the catch-all ids are
// never posted.
#pragma once

namespace orv {

// orvEVT_NET_ACCOUNT_EVENT
enum
{
    orvID_NET_ACCOUNTS_CHANGED = 11000, // the whole account list was replaced
    orvID_NET_ACCOUNT_SETTING = 11001,  // one setting of one account changed
    orvID_NET_ACCOUNTS_ALL = 11999
};

// orvEVT_NET_LOGGING_EVENT: the kind of a protocol log line.
enum
{
    orvID_NET_LOGGING_TEXT = 12000,
    orvID_NET_LOGGING_HEADER_IN = 12001,
    orvID_NET_LOGGING_HEADER_OUT = 12002, // a command sent to the server
    orvID_NET_LOGGING_DATA_IN = 12003,
    orvID_NET_LOGGING_DATA_OUT = 12004,
    orvID_NET_LOGGING_ALL = 12999
};

// orvEVT_NET_PROTOCOL_EVENT. Note the crossed pairs 13009/13010 and 13011/13012
// against the command codes; NetCmdToNetId maps them.
enum
{
    orvID_NET_PROTOCOL_CONNECT = 13000,
    orvID_NET_PROTOCOL_CLOSE = 13001,
    orvID_NET_PROTOCOL_STATUS = 13002,
    orvID_NET_PROTOCOL_FOLDER_DOWNLOAD = 13003,
    orvID_NET_PROTOCOL_FOLDER_UPLOAD = 13004,
    orvID_NET_PROTOCOL_FILE_DOWNLOAD = 13005,
    orvID_NET_PROTOCOL_FILE_UPLOAD = 13006,
    orvID_NET_PROTOCOL_FILE_DELETE = 13007,
    orvID_NET_PROTOCOL_FILE_CREATE = 13008,
    orvID_NET_PROTOCOL_FOLDER_CREATE = 13009,
    orvID_NET_PROTOCOL_FOLDER_DELETE = 13010,
    orvID_NET_PROTOCOL_CHANGE_PERMISSIONS = 13011,
    orvID_NET_PROTOCOL_RENAME = 13012,
    orvID_NET_PROTOCOL_LIST = 13013,
    orvID_NET_PROTOCOL_FILE_OPEN = 13014,
    orvID_NET_PROTOCOL_FILE_SAVE = 13015,
    orvID_NET_PROTOCOL_PROGRESS = 13016,
    orvID_NET_PROTOCOL_UPLOADED = 13017, // posted by the remote browser only
    orvID_NET_PROTOCOL_LINK_OPEN = 13018,
    orvID_NET_PROTOCOL_BATCH_DOWNLOAD = 13019,
    orvID_NET_PROTOCOL_BATCH_UPLOAD = 13020,
    orvID_NET_PROTOCOL_BATCH_DELETE = 13021,
    orvID_NET_PROTOCOL_PROGRESS_BEGIN = 13022,
    orvID_NET_PROTOCOL_PROGRESS_END = 13023,
    orvID_NET_PROTOCOL_RETRIEVE_URL = 13024,
    orvID_NET_PROTOCOL_REMOTE_CRC = 13025,
    orvID_NET_PROTOCOL_REMOTE_CRC_OPEN = 13026,
    orvID_NET_PROTOCOL_CHECK_FEATURES = 13027,
    orvID_NET_PROTOCOL_ALL = 13999
};

// orvEVT_NET_PASSWORD_EVENT
enum
{
    orvID_NET_PASSWORD_REQUEST = 15000
};

// orvEVT_TREE
enum
{
    orvID_TREE_ITEM_DELETED = 20000,
    orvID_TREE_ITEM_EDITED = 20001
};

} // namespace orv
