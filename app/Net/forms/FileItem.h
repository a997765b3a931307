// One entry of a local or remote listing. A plain value: copies are deep, children
// included, so a listing can be handed from a worker to a window by copy.
#pragma once

#include "Net/forms/FileItemType.h"
#include "Net/forms/RemoteNameEncoding.h"
#include "Net/forms/TimeGrain.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <list>

namespace orv {

struct FileItem
{
    wxString name;      // the entry's own name, without folder part
    wxString dateText;  // the modification date as shown
    wxString typeText;  // "File", "Folder" or "Link", translated
    wxString accountId; // empty for local entries
    wxString localFolder;
    wxString localPath;
    wxString remoteFolder; // the folder that holds the entry
    wxString remotePath;
    wxString url;       // the file dialog keeps a download's operation id here
    wxString extraText; // carried along, never assigned by the library
    wxLongLong_t size = 0;
    int permissions = 0;                     // octal mode digits read as decimal: rwxr-xr-x is 755
    wxDateTime date;                         // local time; invalid when unknown
    TimeGrain dateGrain = TimeGrain::Second; // what the listing gave of date
    FileItemType type = FileItemTypeFile;
    bool isFolderPath = false; // the path the entry was split from names a folder
    bool isNewFolder = false;  // a list row just made, waiting for its name
    bool isNewFile = false;
    bool processed = false;   // batch work mark: handled
    bool wholeFolder = false; // the request acts on the whole folder
    bool mergeMark = false;   // queued by the folder merge for upload: a folder's children
                              // are what goes of it
    bool keep = true;         // cleared on entries asked to be deleted on the server
    wxString checksum;
    // A folder entry of a batch's listing: how many lines of the folder's own listing no
    // grammar could read, entries the folder may hold that the listing does not show.
    std::size_t unreadLines = 0;
    // How the server's listing wrote name: a command naming the entry sends it so again.
    RemoteNameEncoding nameEncoding = RemoteNameEncoding::Utf8;
    std::list<FileItem> children;
};

using FileItemList = std::list<FileItem>;

} // namespace orv
