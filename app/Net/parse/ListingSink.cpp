#include "Net/parse/ListingSink.h"

namespace orv {
namespace {

// An OpenVMS name with its version and nothing after it: the server put the rest of
// the entry on the next line.
bool IsWrappedVmsName(const std::string& line)
{
    const size_t semicolon = line.find(';');
    return semicolon != std::string::npos && line.find(' ', semicolon) == std::string::npos;
}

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
    } else if (wrapped_) {
        wrapped_ = false;
        ParseBytes(wrappedName_ + bytes);
        wrappedName_.clear();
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
    if (parser_.ParseLine(options_.listFilterSet, firstLine_, options_.serverType,
                          options_.nameIndex, options_.sizeIndex, options_.dateIndex, true, &entry,
                          line.utf8)) {
        entry.nameEncoding = line.encoding;
        entries_.push_back(std::move(entry));
    }
    firstLine_ = false;
}

} // namespace orv
