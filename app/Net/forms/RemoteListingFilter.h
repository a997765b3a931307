// Picks the entries of one remote folder out of a recursive listing
// (application-wide helper). The listing's item type belongs to the remote-files
// library; callers say how to read an item's name and the folder that holds it.
#pragma once

#include "services/zdxList.h"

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

// Whether an entry (its folder path and name) lies below folder. "." and ".."
// never do, nor the folder itself or an entry without name; a folder whose name merely starts with
// the same letters (dir/subway for dir/sub) is another folder.
bool IsInFTPListingFolder(const FTPListingFolder& folder, const wxString& itemFolder,
                          const wxString& itemName);

// Appends a copy of every entry of listing that lies below folder to out, in
// order; out is not cleared first. Nothing happens for a missing list or a
// folder without remote form.
template <class Item, class Arg, class NameOf, class FolderOf>
void GetFTPNoDownloadList(const zdxList<Item, Arg>* listing, zdxList<Item, Arg>* out,
                          const wxString& folder, NameOf nameOf, FolderOf folderOf)
{
    const FTPListingFolder wanted = GetFTPListingFolder(folder);
    if (!listing || !out || !wanted.valid)
        return;
    for (__zdxNode node = listing->HeadPosition(); node; node = listing->NextPosition(node)) {
        const Item& item = listing->ElementAt(node);
        if (IsInFTPListingFolder(wanted, folderOf(item), nameOf(item)))
            out->AddTail(item);
    }
}
