// A server's folder listing is outside input. Input: the server type, a flag byte
// (bit 0: the listing command carried a filter; bit 1: read the listing a byte at a
// time), the name and size columns, then the listing's bytes. Every entry given has
// a name a path may be built from and of at most 255 bytes, names go back as bytes,
// the lines reported as not read are few, short and UTF-8, and how the listing was cut
// into blocks changes nothing.
#include "Net/forms/RemotePathBuilder.h"
#include "Net/parse/ListingSink.h"
#include "common/Utf8Check.h"
#include "driver/FuzzInput.h"

#include <algorithm>
#include <vector>

namespace {

orv::detail::CalendarDay Today()
{
    return {2021, 3, 10};
}

struct Read
{
    std::vector<orv::FTPDirEntry> entries;
    std::vector<std::string> unread;
    size_t unreadCount = 0;
};

Read Listed(const orv::ListingOptions& options, const std::string& text, size_t block)
{
    orv::ListingSink sink(Today);
    sink.Start(options);
    for (size_t at = 0; at < text.size(); at += block)
        sink.Add(text.data() + at, std::min(block, text.size() - at));
    sink.Finish();
    return {sink.Entries(), sink.UnreadLines(), sink.UnreadCount()};
}

void CheckUnread(const Read& read)
{
    FUZZ_CHECK(read.unread.size() <= 20 && read.unread.size() <= read.unreadCount);
    for (const std::string& line : read.unread)
        FUZZ_CHECK(!line.empty() && line.size() <= 203 && orv::IsWellFormedUtf8(line));
}

bool SameEntries(const std::vector<orv::FTPDirEntry>& a, const std::vector<orv::FTPDirEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].size != b[i].size || a[i].folder != b[i].folder ||
            a[i].link != b[i].link || a[i].linkTarget != b[i].linkTarget ||
            a[i].year != b[i].year || a[i].second != b[i].second)
            return false;
    }
    return true;
}

void CheckListingEntry(const orv::FTPDirEntry& entry, orv::ServerType serverType)
{
    const std::string& name = entry.name;
    FUZZ_CHECK(!name.empty() && name != "." && name != ".." && name.size() <= 1020);
    FUZZ_CHECK(name.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
    // AS/400's qualified member paths hold "/" between parts; none of them climbs out.
    if (serverType == orv::ServerTypeAS400) {
        const std::string parts = "/" + name + "/";
        FUZZ_CHECK(parts.find("//") == std::string::npos &&
                   parts.find("/./") == std::string::npos &&
                   parts.find("/../") == std::string::npos);
    } else {
        FUZZ_CHECK(name.find('/') == std::string::npos);
    }
    const wxString text = orv::RemoteNameText(name);
    FUZZ_CHECK(!text.empty());
    const std::string bytes = orv::EncodeRemoteName(text, entry.nameEncoding);
    FUZZ_CHECK(!bytes.empty());
    // No name part is longer than a file system's names, in the server's own bytes.
    for (size_t start = 0; start <= bytes.size();) {
        const size_t end = std::min(bytes.find('/', start), bytes.size());
        FUZZ_CHECK(end - start <= 255);
        start = end + 1;
    }
    // The name stays one component below its folder.
    const wxString path = orv::BuildPathFromParts(serverType, "/top", text, false);
    FUZZ_CHECK(serverType == orv::ServerTypeOpenVMS || serverType == orv::ServerTypeStratusVOS ||
               serverType == orv::ServerTypeTandemGuardian || path == "/top/" + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    orv::ListingOptions options;
    options.serverType = static_cast<orv::ServerType>(input.Byte() % 16);
    const std::uint8_t flags = input.Byte();
    options.listFilterSet = flags & 1;
    options.nameIndex = static_cast<int>(input.Byte() % 12) - 1;
    options.sizeIndex = static_cast<int>(input.Byte() % 12) - 1;
    const std::string listing = input.Rest();
    const Read whole = Listed(options, listing, listing.size() + 1);
    for (const orv::FTPDirEntry& entry : whole.entries)
        CheckListingEntry(entry, options.serverType);
    CheckUnread(whole);
    if (flags & 2) {
        const Read bytewise = Listed(options, listing, 1);
        FUZZ_CHECK(SameEntries(whole.entries, bytewise.entries));
        FUZZ_CHECK(whole.unread == bytewise.unread && whole.unreadCount == bytewise.unreadCount);
    }
    return 0;
}
