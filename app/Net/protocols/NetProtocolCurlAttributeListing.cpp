// SFTP folders listed through the batches' own session: each entry's name, kind, size,
// mode and time as its attributes give them, the name whole whatever it holds (" -> "
// marks no link here: the mode does). A server that sends no mode has its ls -l line
// read as libcurl's listing gives it.
#include "Net/forms/RemotePathEnds.h"
#include "Net/protocols/ListingItems.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/intl.h>

namespace orv {
namespace {

// The nine permission bits as a listing writes them: octal digits read as decimal.
int PermissionDigits(std::uint32_t mode)
{
    return static_cast<int>(((mode >> 6) & 7) * 100 + ((mode >> 3) & 7) * 10 + (mode & 7));
}

// Without a mode the entry is a file, as libcurl's listing makes it.
FTPDirEntry AttributeEntry(const SftpAttributes& a)
{
    FTPDirEntry entry;
    entry.size = a.hasSize ? static_cast<long long>(a.size) : -1;
    entry.permissions = a.hasPermissions ? PermissionDigits(a.permissions) : 0;
    entry.folder = (a.permissions & 0170000) == 0040000;
    entry.link = (a.permissions & 0170000) == 0120000;
    return entry;
}

} // namespace

bool NetProtocolCurl::ListThroughSession(const wxString& folder, const wxString& url, bool& refused)
{
    refused = false;
    // The folder becomes the current one as libcurl's "pwd" names it, "/~/" read as the
    // home folder: where that is not known yet, libcurl lists.
    const bool belowHome = folder == "/~" || folder.StartsWith("/~/");
    if (belowHome && homeFolder_.empty())
        return false;
    const wxString current =
        belowHome ? FixTrailingCharacter("/", homeFolder_) + folder.Mid(3) : folder;
    SftpPipeline* pipeline = BatchPipeline(refused);
    if (!pipeline)
        return false;
    std::vector<SftpNameEntry> entries;
    std::string failure;
    if (!pipeline->List(SftpWirePath(folder), entries, failure,
                        [this] { return IsAbortRequested(); }))
        return false;
    ListingOptions options;
    options.serverType = ServerTypeAuto;
    sink_.Start(options);
    std::vector<const SftpAttributes*> attributes;
    for (const SftpNameEntry& entry : entries) {
        const std::size_t before = sink_.Entries().size();
        if (entry.attributes.hasPermissions || entry.longName.empty()) {
            sink_.AddEntry(AttributeEntry(entry.attributes), entry.name);
        } else {
            const std::string line = entry.longName + "\n";
            sink_.Add(line.data(), line.size());
        }
        if (sink_.Entries().size() > before)
            attributes.push_back(&entry.attributes);
    }
    sink_.Finish();
    LogUnreadLines();
    unreadLines_ = sink_.UnreadCount();
    url_ = url;
    SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    remoteFolder_ = FixTrailingCharacter("/", current);
    listing_.clear();
    ListingItems items(AccountId());
    for (std::size_t at = 0; at < sink_.Entries().size(); ++at) {
        FileItem item = items.Item(sink_.Entries()[at]);
        const SftpAttributes* known = at < attributes.size() ? attributes[at] : nullptr;
        if (known && known->hasTimes) {
            item.date = wxDateTime(static_cast<time_t>(known->mtime));
            item.dateGrain = TimeGrain::Second;
            item.dateText = item.date.FormatDate();
        }
        listing_.push_back(std::move(item));
    }
    lastCode_ = CURLE_OK;
    SetResultText(_("Directory listing completed successfully."));
    return true;
}

} // namespace orv
