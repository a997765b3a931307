// Reading one remote folder into the listing: which folder, the request, the
// entries cut from the bytes as they arrive, and what SIZE, MDTM and the
// checksum commands add to them.
#include "Net/events/NetEventIds.h"
#include "Net/forms/RemotePathBuilder.h"
#include "Net/protocols/ListingItems.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/QuoteArguments.h"
#include "Net/protocols/StagingNames.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace orv {
namespace {

// Works on the text alone and asks no server: "/pub/docs" gives "/pub/", and "/pub" gives "/". The
// root, an empty folder and a relative name of one part, such as "docs", all give "/", so the
// result is never empty.
wxString UnixParent(const wxString& folder)
{
    if (folder.empty() || folder == "/" || folder == "//")
        return "/";
    wxFileName path;
    path.AssignDir(folder, wxPATH_UNIX);
    // The root has no folder part left to remove, so the count is checked first.
    if (path.GetDirCount() > 0)
        path.RemoveLastDir();
    const wxString parent = path.GetFullPath(wxPATH_UNIX);
    return parent.empty() ? wxString("/") : parent;
}

} // namespace

// Only collects: RunListing starts the sink before the request and takes the entries out of it
// after the request has ended.
void NetProtocolCurl::ListEnd(const char* data, size_t length)
{
    sink_.Add(data, length);
}

// SFTP cuts the parent from the text; FTP moves the connection there and asks where it stands. The
// answer to PWD arrives in remoteFolder_, so on success the current folder has changed as well as
// parent. On failure parent is left untouched.
bool NetProtocolCurl::ListParentFolder(const wxString& folder, wxString& parent)
{
    if (IsSftp()) {
        parent = UnixParent(folder);
        return true;
    }
    // The server knows its own syntax's parent; starting from the folder named
    // makes the answer independent of where the connection stands.
    std::vector<std::string> commands;
    // For "/pub/docs" the commands are CWD /pub/docs, CWD .. and PWD, which leave "/pub". An empty
    // folder drops the first one and goes up from where the connection stands.
    if (!folder.empty()) {
        if (RefusedName(folder))
            return false;
        commands.push_back("CWD " + listedNames_.Bytes(folder));
    }
    commands.push_back("CWD ..");
    commands.push_back("PWD");
    const CURLcode code = RunQuoteCommands(commands);
    if (code != CURLE_OK) {
        SetCurlFailure(code);
        // SetCurlFailure has to come first: it writes the text that this line puts its own words
        // before.
        SetResultText(_("Unable to change directory. ") + GetResultText());
        return false;
    }
    parent = remoteFolder_;
    return true;
}

// Turns a folder and a subfolder into one path for the other ListStart. With neither given, the
// current folder is listed again; ".." needs the parent looked up; any other subfolder is joined
// to the folder. The connection is set up first because the log-in is what gives remoteFolder_ its
// first value.
bool NetProtocolCurl::ListStart(const wxString& folder, const wxString& subFolder,
                                const wxString& filter, bool useInitialFolder)
{
    if (!DoConnectionSetup(false))
        return false;
    wxString target;
    if (folder.empty() && subFolder.empty() && !remoteFolder_.empty())
        target = remoteFolder_;
    else if (subFolder != "..")
        target = BuildPathFromParts(PathRules(), folder, subFolder, true);
    else if (!ListParentFolder(folder, target))
        return false;
    return ListStart(target, filter, useInitialFolder);
}

// Lists one folder into listing_ and makes it the current one. The start folder goes before path,
// and path before the default, which is the home folder over SFTP and the current folder over FTP.
bool NetProtocolCurl::ListStart(const wxString& path, const wxString& filter, bool useInitialFolder)
{
    const CommandScope scope(*this, NetCommandList);
    if (!DoConnectionSetup(false))
        return false;
    wxString target = IsSftp() ? wxString("/~/") : remoteFolder_;
    // This ignores a path that is also given. Over FTP, an account without an initial folder
    // leaves target empty, which stands for the current folder in the steps below.
    if (useInitialFolder)
        target = !Ftp().GetInitialDirectory().empty()
                     ? BelowLoginFolder(Ftp().GetInitialDirectory())
                 : IsSftp() ? wxString("/~/")
                            : wxString();
    else if (!path.empty())
        target = path;
    const wxString url =
        listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), target, true), target);
    // Tells two failures apart: a refused session ends the listing here, while one that merely
    // cannot be had lets RunListing try through libcurl.
    bool refused = false;
    // The session's listing gives times to the second; where it cannot list, libcurl's does.
    const bool withSeconds = IsSftp() && ListThroughSession(target, url, refused);
    if (refused || (!withSeconds && !RunListing(url, filter)))
        return false;
    // An upload not yet whole, or one a lost connection left, is no file of the user's.
    listing_.remove_if([](const FileItem& item) { return IsStagingName(item.name); });
    const wxString listed = target.empty() ? remoteFolder_ : target;
    // Names the server did not send as UTF-8 are noted under their full path, so that a later
    // command or address for the same path can go out in the server's own bytes.
    for (const FileItem& item : listing_)
        if (item.nameEncoding != RemoteNameEncoding::Utf8)
            listedNames_.Note(BuildPathFromParts(PathRules(), listed, item.name, false),
                              item.nameEncoding);
    // The size and date queries may log in anew, whose PWD names the start folder: the
    // listed folder stays the current one.
    const wxString current = remoteFolder_;
    if (Ftp().GetUsingMDTMAndSIZE() || sizeAndDateAlways_)
        CompleteSizesAndDates(target);
    remoteFolder_ = current;
    return true;
}

// Sends one listing request and fills listing_ from the sink. The old listing is gone even when
// the request fails, and entries read before a failure are kept, so callers must look at the
// result and not at whether listing_ is empty.
bool NetProtocolCurl::RunListing(const wxString& url, const wxString& filter)
{
    url_ = url;
    SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    AddToLog(url_);
    listing_.clear();
    const AccountFTP& account = Ftp();
    // The caller's filter wins over the account's, and any filter wins over MLSD: "-a" sends "LIST
    // -a" even for an MLSD account. With neither, request stays empty and libcurl sends its own
    // command. SFTP uses no filter.
    const wxString used = filter.empty() ? account.GetDefaultLISTFilter() : filter;
    std::string request;
    if (!IsSftp() && !used.empty()) {
        if (RefusedName(used))
            return false;
        const wxScopedCharBuffer local = used.mb_str(wxConvLibc);
        request = "LIST " + std::string(local.data(), local.length());
    } else if (!IsSftp() && account.GetServerType() == ServerTypeMLSD) {
        request = "MLSD";
    }
    ListingOptions options;
    // SFTP servers describe entries as ls -l does, whatever the account's type says.
    options.serverType = IsSftp() ? ServerTypeAuto : account.GetServerType();
    options.listFilterSet = !account.GetDefaultLISTFilter().empty();
    options.nameIndex = account.GetNameIndex();
    options.sizeIndex = account.GetSizeIndex();
    options.dateIndex = account.GetDateIndex();
    // Must come before Perform, since the bytes reach the sink while the request runs.
    sink_.Start(options);
    curl_slist* list = nullptr;
    SetFolderRefresh(list);
    SetOption(CURLOPT_CUSTOMREQUEST, request.empty() ? nullptr : request.c_str());
    CURLcode code = Perform();
    EndTransferOptions(list);
    // The option stays on the handle until it is changed, and the handle serves later requests
    // too: left in place, this command would go out with another listing.
    SetOption(CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
    // A last line without a line end is still an entry.
    sink_.Finish();
    LogUnreadLines();
    // Copied out of the sink, which starts afresh with the next listing, so that UnreadLinesText
    // can still tell the count.
    unreadLines_ = sink_.UnreadCount();
    ListingItems items(AccountId());
    for (const FTPDirEntry& entry : sink_.Entries())
        listing_.push_back(items.Item(entry));
    if (code != CURLE_OK) {
        SetCurlFailure(code);
    } else {
        lastCode_ = code;
        SetResultText(_("Directory listing completed successfully."));
    }
    long response = 0;
    // OpenVMS answers an empty folder's listing with 550.
    if (code == CURLE_PARTIAL_FILE && account.GetServerType() == ServerTypeOpenVMS &&
        curl_->easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response) == CURLE_OK &&
        response == 550) {
        // The reply code was read in the condition above, before this command replaces it. How PWD
        // itself ends is not looked at: the listing counts as done either way.
        RunQuoteCommands({"PWD"});
        lastCode_ = code = CURLE_OK;
    }
    return code == CURLE_OK;
}

// A line no grammar reads gives no entry rather than one under a made-up name; the
// log says which.
void NetProtocolCurl::LogUnreadLines()
{
    wxString text;
    for (const std::string& line : sink_.UnreadLines())
        text += wxString::Format(_("Listing line not read: %s"), wxString::FromUTF8(line)) + "\n";
    // The sink may keep the text of fewer lines than it counts. With 25 unread and 20 kept, the
    // log shows those 20 and then "5 more listing lines not read".
    if (sink_.UnreadCount() > sink_.UnreadLines().size())
        text += wxString::Format(_("%zu more listing lines not read"),
                                 sink_.UnreadCount() - sink_.UnreadLines().size()) +
                "\n";
    if (!text.empty())
        PostLog(orvID_NET_LOGGING_TEXT, text);
}

// Empty when every line was read, so the text itself tells whether there is anything to report.
wxString NetProtocolCurl::UnreadLinesText() const
{
    const std::size_t count = unreadLines_;
    return count == 0
               ? wxString()
               : wxString::Format(wxPLURAL("%zu line of its listing could not be read",
                                           "%zu lines of its listing could not be read", count),
                                  count);
}

// Asks the server up to two questions per entry, one after the other. Once a reply shows that SIZE
// or MDTM is unknown, its flag stops that question for the rest: if the first SIZE gets a 500, no
// other file is asked, while MDTM goes on.
void NetProtocolCurl::CompleteSizesAndDates(const wxString& folder)
{
    const wxString base = folder.empty() ? remoteFolder_ : folder;
    bool noSize = false, noDate = false;
    for (FileItem& item : listing_) {
        if (item.type != FileItemTypeFile && item.type != FileItemTypeDirectory)
            continue;
        const wxString path = BuildPathFromParts(PathRules(), base, item.name, false);
        std::int64_t size = 0;
        // Only files are asked for a size; folders get a date only. A query that fails for one
        // entry leaves the value the listing gave.
        if (item.type == FileItemTypeFile && !noSize && GetSize(path, size, noSize))
            item.size = size;
        wxDateTime date;
        if (!noDate && GetDateTime(path, date, noDate)) {
            item.date = date;
            item.dateGrain = TimeGrain::Second;
            item.dateText = date.FormatDate();
        }
    }
    // A failed query leaves its own code and text behind, though the listing itself succeeded.
    lastCode_ = CURLE_OK;
    SetResultText(_("Directory listing completed successfully."));
}

// A folder exists here if it can be listed, so any failed request gives false too. It does not set
// up the connection, as ListStart does. RunListing overwrites listing_, hence the copy that is put
// back.
bool NetProtocolCurl::RemoteFolderExists(const wxString& path)
{
    const CommandScope scope(*this, NetCommandList);
    const std::list<FileItem> kept = listing_;
    const bool exists = RunListing(BuildURL(Ftp().GetHostName(), ServerPort(), path, true), "");
    listing_ = kept;
    return exists;
}

// Mode 2 finds out which algorithms the server offers, mode 3 fetches a checksum for each file
// with the algorithm passed in. Mode 2 returns true once it has asked about one file, even if no
// algorithm answered; mode 3 needs at least one checksum.
bool NetProtocolCurl::ListCRCStart(const wxString& folder, int mode, int& algorithms)
{
    if (folder.empty() || listing_.empty() || (mode != 2 && mode != 3) ||
        (mode == 3 && algorithms <= 0))
        return false;
    bool found = false;
    for (FileItem& item : listing_) {
        const FileItem copy = item;
        // Folders, links and empty files are passed over, and so is an entry marked wholeFolder.
        if (copy.wholeFolder || copy.type != FileItemTypeFile || copy.size <= 0)
            continue;
        if (mode == 2) {
            algorithms = 0;
            // Each kind is one bit: if only 1 and 4 answer with their own bit, algorithms becomes
            // 5. One file is enough, as the question is about the server.
            for (int kind : {1, 2, 4, 8})
                algorithms |= FileRemoteCRCStart(folder, copy.name, 2, kind);
            return true;
        }
        // Emptied first, so that the reply for the file before is not stored as this one's
        // checksum.
        replyText_.clear();
        if (FileRemoteCRCStart(folder, copy.name, 3, algorithms) != 0) {
            item.checksum = replyText_;
            found = true;
        }
    }
    return found;
}

} // namespace orv
