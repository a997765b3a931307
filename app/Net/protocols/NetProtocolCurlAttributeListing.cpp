// SFTP folders listed through the batches' own session: the server's ls -l lines read
// as libcurl's listing gives them, each entry's time then taken from its attributes,
// which name the second the lines leave out.
#include "Net/forms/RemotePathEnds.h"
#include "Net/protocols/ListingItems.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/intl.h>

#include <ctime>

namespace orv {
namespace {

std::string ModeText(std::uint32_t mode)
{
    std::string text = (mode & 0170000) == 0040000 ? "d" : (mode & 0170000) == 0120000 ? "l" : "-";
    const char* const letters = "rwxrwxrwx";
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400u >> bit)) ? letters[bit] : '-';
    return text;
}

// A server that sends no ls -l line gets one made of the attributes, as libcurl makes it.
std::string LongLine(const SftpNameEntry& entry)
{
    if (!entry.longName.empty())
        return entry.longName;
    const SftpAttributes& a = entry.attributes;
    char when[32] = "Jan  1  1970";
    const std::time_t mtime = a.mtime;
    std::tm local{};
    if (a.hasTimes && localtime_r(&mtime, &local))
        std::strftime(when, sizeof when, "%b %e %Y", &local);
    return ModeText(a.hasPermissions ? a.permissions : 0100644) + " 1 " + std::to_string(a.uid) +
           " " + std::to_string(a.gid) + " " + std::to_string(a.hasSize ? a.size : 0) + " " + when +
           " " + entry.name;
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
        const std::string line = LongLine(entry) + "\n";
        const std::size_t before = sink_.Entries().size();
        sink_.Add(line.data(), line.size());
        if (sink_.Entries().size() > before)
            attributes.push_back(&entry.attributes);
    }
    sink_.Finish();
    LogUnreadLines();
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
