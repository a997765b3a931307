// Turns the bytes of a listing, in blocks as the transfer hands them over, into
// entries: cuts lines at every LF and CR, joins an OpenVMS entry that the server
// wrapped onto a second line (the name, a blank, the details), reads each line in
// the encoding its bytes are in, and keeps the lines the parser accepts. The
// entries do not depend on where the blocks are cut.
//
// Calling sequence per listing: Start, Add for every block, Finish, Entries.
#pragma once

#include "Net/forms/AccountValueTypes.h"
#include "Net/parse/FTPDirEntry.h"
#include "Net/parse/ListingLineParser.h"

#include <string>
#include <vector>

namespace orv {

struct ListingOptions
{
    ServerType serverType = ServerTypeAuto;
    bool listFilterSet = false; // the listing command carried a filter
    int nameIndex = -1;
    int sizeIndex = -1;
    int dateIndex = -1;
};

class ListingSink
{
public:
    explicit ListingSink(ListingLineParser::Clock today = detail::LocalToday);

    // A new listing: nothing of an earlier one (its unfinished line, a wrapped
    // OpenVMS name, its entries) carries over.
    void Start(const ListingOptions& options);

    void Add(const char* data, size_t length);

    // The listing's last line when no line end closed it, and an OpenVMS name whose
    // details never came.
    void Finish();

    // An entry the server described field by field (SFTP attributes) instead of in a
    // line, its name as the server's bytes: kept when the name is one a path may be
    // built from, else counted with the lines not read; "." and ".." are no entries.
    void AddEntry(FTPDirEntry entry, const std::string& nameBytes);

    const std::vector<FTPDirEntry>& Entries() const { return entries_; }
    // The lines of this listing that no grammar could read (the first of them, each
    // cut to its start), and how many there were.
    const std::vector<std::string>& UnreadLines() const { return unreadLines_; }
    size_t UnreadCount() const { return unreadCount_; }

private:
    void Keep(const char* data, size_t length);
    void TakeLine(const std::string& bytes);
    void ParseBytes(const std::string& bytes);
    void NoteUnread(const std::string& line);

    ListingLineParser parser_;
    ListingOptions options_;
    std::string pending_;
    std::string wrappedName_;
    bool wrapped_ = false;
    bool firstLine_ = true;
    std::vector<FTPDirEntry> entries_;
    std::vector<std::string> unreadLines_;
    size_t unreadCount_ = 0;
};

} // namespace orv
