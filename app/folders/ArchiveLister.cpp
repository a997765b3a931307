/*
 * Answers each listing request with a not-available state and its reason, reading no archive.
 */
#include "folders/ArchiveLister.h"

#include "folders/FolderErrors.h"

ArchiveListing UnavailableArchiveLister::List(const wxString& /*path*/, uint64_t /*typeCode*/)
{
    ArchiveListing listing;
    listing.state = ArchiveListState::NotAvailable;
    listing.reason = ArchivesUnavailableText();
    return listing;
}
