// Picks the entries of one remote folder out of a recursive listing
// (application-wide helper). The listing's item type belongs to the remote-files
// library; callers say how to read an item's name and the folder that holds it.
#pragma once

#include <wx/string.h>

// The folder that listing entries are matched against.
struct FTPListingFolder
{
    bool valid = false; // false: the folder has no usable remote form
    bool top = false;   // the server's top folder: every named entry belongs
    wxString relative;  // the folder below the host, without leading or trailing "/"
};

// The part after a second "//" following the scheme's, else after the first "/"
// behind the host.
FTPListingFolder GetFTPListingFolder(const wxString& folder);

// A folder as the server names it ("/srv/tree", "/" for its top).
FTPListingFolder GetFTPServerListingFolder(const wxString& serverPath);

// Where an entry (its folder path and name) stands against a listed folder.
enum class FTPListingPlace
{
    Below,   // inside the folder, at any depth
    Dots,    // "." or ".."
    Itself,  // the listed folder's own entry
    Outside, // anywhere else, a nameless entry below the folder included
};

// The entry's path below the host: its folder without leading "/" (up to two) and
// with a trailing one, then its name.
wxString FTPListingEntryPath(const wxString& itemFolder, const wxString& itemName);

// A folder whose name merely starts with the same letters (dir/subway for dir/sub)
// is another folder.
FTPListingPlace PlaceInFTPListingFolder(const FTPListingFolder& folder, const wxString& itemFolder,
                                        const wxString& itemName);

// Appends a copy of every entry of listing that lies below folder to out, in order;
// out is not cleared first. Entries outside it go to outside, "." and ".." and the
// folder's own entry nowhere.
template <class List, class NameOf, class FolderOf, class OutsideSink>
void GetFTPNoDownloadList(const List* listing, List* out, const FTPListingFolder& folder,
                          NameOf nameOf, FolderOf folderOf, OutsideSink outside)
{
    if (!listing || !out || !folder.valid)
        return;
    for (const auto& item : *listing) {
        const FTPListingPlace place = PlaceInFTPListingFolder(folder, folderOf(item), nameOf(item));
        if (place == FTPListingPlace::Below)
            out->push_back(item);
        else if (place == FTPListingPlace::Outside)
            outside(item);
    }
}

// The same for a remote folder path (ftp://host/dir); nothing happens for a folder
// without remote form.
template <class List, class NameOf, class FolderOf>
void GetFTPNoDownloadList(const List* listing, List* out, const wxString& folder, NameOf nameOf,
                          FolderOf folderOf)
{
    GetFTPNoDownloadList(listing, out, GetFTPListingFolder(folder), nameOf, folderOf,
                         [](const auto&) {});
}
