#include "Net/parse/ListingSink.h"

#include "Net/parse/detail/EntryName.h"

#include <algorithm>

namespace orv {
namespace {

// An OpenVMS name with its version and nothing after it: the server put the rest of
// the entry on the next line.
bool IsWrappedVmsName(const std::string& line)
{
    const size_t semicolon = line.find(';');
    return semicolon != std::string::npos && line.find(' ', semicolon) == std::string::npos;
}

// A line whose first word holds a version is an entry of its own, not the rest of
// the name before it.
bool StartsVmsEntry(const std::string& line)
{
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return false;
    const size_t end = line.find_first_of(" \t", start);
    return line.substr(start, end - start).find(';') != std::string::npos;
}

// A file system holds names of at most 255 bytes: a longer name, counted in the bytes
// the server wrote, could never be fetched under its own name. AS/400's qualified
// paths hold such a name in each of their parts.
bool FitsNameLimit(const std::string& name, RemoteNameEncoding encoding)
{
    constexpr size_t kServerNameLimit = 255;
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        const size_t bytes = encoding == RemoteNameEncoding::Utf8
                                 ? part.size()
                                 : EncodeRemoteName(RemoteNameText(part), encoding).size();
        if (bytes > kServerNameLimit)
            return false;
        start = end + 1;
    }
    return true;
}

// A line's start is enough to see what it was; a whole line of 2040 bytes is not
// needed in a log.
constexpr size_t kUnreadShown = 200;
// A listing of junk says so this many times, then only counts.
constexpr size_t kUnreadKept = 20;

} // namespace

ListingSink::ListingSink(ListingLineParser::Clock today) : parser_(std::move(today)) {}

void ListingSink::Start(const ListingOptions& options)
{
    options_ = options;
    pending_.clear();
    wrappedName_.clear();
    wrapped_ = false;
    firstLine_ = true;
    entries_.clear();
    unreadLines_.clear();
    unreadCount_ = 0;
}

void ListingSink::Add(const char* data, size_t length)
{
    if (!data)
        return;
    size_t start = 0;
    for (size_t at = 0; at < length; ++at) {
        if (data[at] != '\n' && data[at] != '\r')
            continue;
        Keep(data + start, at - start);
        TakeLine(pending_);
        pending_.clear();
        start = at + 1;
    }
    Keep(data + start, length - start);
}

void ListingSink::Keep(const char* data, size_t length)
{
    // A line past the limit is no entry however it goes on: what is kept of it only
    // needs to stay past the limit.
    const size_t room = detail::kLineLimit + 1 - std::min(pending_.size(), detail::kLineLimit + 1);
    pending_.append(data, std::min(length, room));
}

void ListingSink::Finish()
{
    TakeLine(pending_);
    pending_.clear();
    if (wrapped_)
        ParseBytes(wrappedName_);
    wrapped_ = false;
    wrappedName_.clear();
}

void ListingSink::TakeLine(const std::string& bytes)
{
    if (bytes.empty())
        return;
    if (options_.serverType != ServerTypeOpenVMS) {
        ParseBytes(bytes);
    } else if (wrapped_ && !StartsVmsEntry(bytes)) {
        // The name and its details, as one line of fields.
        wrapped_ = false;
        ParseBytes(wrappedName_ + " " + bytes);
        wrappedName_.clear();
    } else if (wrapped_) {
        wrapped_ = false;
        ParseBytes(wrappedName_);
        wrappedName_.clear();
        TakeLine(bytes);
    } else if (IsWrappedVmsName(bytes)) {
        wrappedName_ = bytes;
        wrapped_ = true;
    } else {
        ParseBytes(bytes);
    }
}

void ListingSink::ParseBytes(const std::string& bytes)
{
    const DecodedLine line = DecodeListingLine(bytes);
    FTPDirEntry entry;
    const bool read = parser_.ParseLine(options_.listFilterSet, firstLine_, options_.serverType,
                                        options_.nameIndex, options_.sizeIndex, options_.dateIndex,
                                        true, &entry, line.utf8);
    if (read && FitsNameLimit(entry.name, line.encoding)) {
        entry.nameEncoding = line.encoding;
        entries_.push_back(std::move(entry));
    } else if (read || parser_.LastLineUnread()) {
        NoteUnread(line.utf8);
    }
    firstLine_ = false;
}

void ListingSink::AddEntry(FTPDirEntry entry, const std::string& nameBytes)
{
    const DecodedLine name = DecodeListingLine(nameBytes);
    if (name.utf8 == "." || name.utf8 == "..")
        return;
    if (!detail::IsUsableName(name.utf8, "/") || !FitsNameLimit(name.utf8, name.encoding)) {
        NoteUnread(name.utf8);
        return;
    }
    entry.name = name.utf8;
    entry.nameEncoding = name.encoding;
    entries_.push_back(std::move(entry));
}

void ListingSink::NoteUnread(const std::string& line)
{
    ++unreadCount_;
    if (unreadLines_.size() >= kUnreadKept)
        return;
    std::string shown = line.substr(0, kUnreadShown);
    // Cut where a character starts, so the kept text stays UTF-8.
    if (shown.size() < line.size()) {
        while (!shown.empty() && (static_cast<unsigned char>(line[shown.size()]) & 0xC0) == 0x80)
            shown.pop_back();
        shown += "...";
    }
    unreadLines_.push_back(std::move(shown));
}

} // namespace orv
