/*
 * Builds the file items of a listing from its parsed entries, all for one account. Item copies and
 * translates the fields, and Dates adds the moment, keeping the last conversion so that a run of
 * entries with equal times is converted once.
 */
#include "Net/protocols/ListingItems.h"

#include "Net/forms/RemoteNameEncoding.h"
#include "Net/parse/EntryTime.h"

#include <wx/intl.h>

namespace orv {

// The type labels are translated once here rather than for each entry.
ListingItems::ListingItems(const wxString& accountId)
    : accountId_(accountId), fileText_(_("File")), folderText_(_("Folder")), linkText_(_("Link"))
{
}

FileItem ListingItems::Item(const FTPDirEntry& entry)
{
    FileItem item;
    item.accountId = accountId_;
    Dates(entry, item);
    item.name = RemoteNameText(entry.name);
    item.nameEncoding = entry.nameEncoding;
    item.permissions = entry.permissions;
    // A size written short ("4.0K") counts no bytes: the size is not known.
    item.size = entry.sizeUnit.empty() ? entry.size : -1;
    // A link is tested first, so an entry marked both link and folder is shown as a link.
    item.type = entry.link     ? FileItemTypeLink
                : entry.folder ? FileItemTypeDirectory
                               : FileItemTypeFile;
    item.typeText = entry.link ? linkText_ : entry.folder ? folderText_ : fileText_;
    return item;
}

void ListingItems::Dates(const FTPDirEntry& entry, FileItem& item)
{
    // The UTC flag is part of the key because the same figures mean another moment in local time.
    const std::array<int, 7> moment = {entry.year,   entry.month,  entry.day,        entry.hour,
                                       entry.minute, entry.second, entry.utc ? 1 : 0};
    if (!known_ || moment != moment_) {
        moment_ = moment;
        known_ = true;
        date_ = EntryDateTime(entry);
        dateText_ = date_.IsValid() ? date_.FormatDate() : wxString();
    }
    item.date = date_;
    // The grain is not in the key, so it is taken from each entry and never from the kept result.
    item.dateGrain = entry.grain;
    item.dateText = dateText_;
}

} // namespace orv
