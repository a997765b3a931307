// What an upload keeps besides its bytes: a copy takes its source's time, and over SFTP
// its source's permission bits, as scp -p does; a save takes the place of the file it
// replaces, so it takes that file's bits. FTP asks for them with SITE CHMOD and, where
// FEAT offers it, MFMT, before the rename; SFTP makes the file with its bits and sets
// them and the time with its chmod and mtime commands. What the server does not keep is
// said in the log.
#include "Net/events/NetEventIds.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/QuoteArguments.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <cstdlib>
#include <ctime>

namespace orv {
namespace {

std::tm Utc(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    return utc;
}

// MFMT's form: YYYYMMDDHHMMSS in UTC.
std::string MfmtStamp(std::time_t time)
{
    const std::tm t = Utc(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

// libcurl's date form, in English whatever the locale.
std::string HttpDate(std::time_t time)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm t = Utc(time);
    char text[48];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[t.tm_wday],
                  t.tm_mday, months[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

bool Accepted(const wxString& reply)
{
    return reply.StartsWith("2");
}

// Listings give bits as octal digits read as decimal (rwxr-xr-x is 755).
int ModeDigits(int mode)
{
    return int(std::strtol(wxString::Format("%o", mode).c_str(), nullptr, 10));
}

} // namespace

NetProtocolCurl::UploadKeeps NetProtocolCurl::KeepsFor(const wxString& remotePath, bool staged)
{
    UploadKeeps keeps;
    keeps.time = uploadTime_;
    if (uploadMode_ >= 0 && IsSftp())
        keeps.mode = ModeDigits(uploadMode_);
    else if (staged)
        ListedMode(remotePath, keeps);
    if (keeps.time > 0 && !IsSftp())
        AskForMfmt(remotePath);
    return keeps;
}

void NetProtocolCurl::ListedMode(const wxString& remotePath, UploadKeeps& keeps)
{
    wxString folder, name;
    bool isFolder = false;
    SplitFTPPath(remotePath, PathRules(), folder, name, isFolder);
    std::map<wxString, int> alone;
    const std::map<wxString, int>* modes = &alone;
    if (inBatch_) {
        auto known = listedModes_.find(folder);
        if (known == listedModes_.end())
            known = listedModes_.emplace(folder, FolderModes(folder)).first;
        modes = &known->second;
    } else {
        alone = FolderModes(folder);
    }
    const auto found = modes->find(name);
    if (found != modes->end()) {
        keeps.replaces = true;
        keeps.mode = found->second;
    }
}

std::map<wxString, int> NetProtocolCurl::FolderModes(const wxString& folder)
{
    const std::list<FileItem> kept = listing_;
    const wxString current = remoteFolder_;
    const int code = lastCode_;
    const wxString text = GetResultText();
    std::map<wxString, int> modes;
    const CommandScope scope(*this, NetCommandList);
    if (RunListing(
            listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), folder, true), folder),
            wxString()))
        for (const FileItem& item : listing_)
            if (item.type == FileItemTypeFile)
                modes[item.name] = item.permissions;
    listing_ = kept;
    remoteFolder_ = current;
    lastCode_ = code;
    SetResultText(text);
    return modes;
}

std::vector<std::string> NetProtocolCurl::FtpKeepCommands(const wxString& sent,
                                                          const UploadKeeps& keeps)
{
    std::vector<std::string> commands;
    if (keeps.mode > 0)
        commands.push_back("*SITE CHMOD " + std::to_string(keeps.mode) + " " +
                           listedNames_.Bytes(sent));
    if (keeps.time > 0 && mfmt_ == Offer::Yes)
        commands.push_back("*MFMT " + MfmtStamp(keeps.time) + " " + listedNames_.Bytes(sent));
    keepReplies_.clear();
    return commands;
}

void NetProtocolCurl::AskForMfmt(const wxString& remotePath)
{
    if (mfmt_ == Offer::Unknown) {
        const int code = lastCode_;
        const wxString text = GetResultText();
        // Asked on the folder's address: the file may not be there yet.
        const wxString folder = FolderHolding(remotePath);
        url_ = listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), folder, true), folder);
        SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
        featReply_.clear();
        mfmt_ = Offer::No;
        if (RunQuoteCommands({"FEAT"}) == CURLE_OK) {
            wxStringTokenizer lines(featReply_, "\r\n", wxTOKEN_STRTOK);
            while (lines.HasMoreTokens()) {
                const wxString line = lines.GetNextToken().Strip(wxString::both).Upper();
                if (line == "MFMT" || line.StartsWith("MFMT "))
                    mfmt_ = Offer::Yes;
            }
        }
        lastCode_ = code;
        SetResultText(text);
    }
    if (mfmt_ == Offer::No && !mfmtMissingSaid_) {
        mfmtMissingSaid_ = true;
        PostLog(orvID_NET_LOGGING_TEXT,
                _("The server offers no MFMT command: the files sent keep the time of their "
                  "upload.") +
                    "\n");
    }
}

void NetProtocolCurl::TellUnkeptFtp(const wxString& remotePath, const UploadKeeps& keeps)
{
    std::size_t at = 0;
    const auto next = [&]() { return at < keepReplies_.size() ? keepReplies_[at++] : wxString(); };
    if (keeps.mode > 0) {
        const wxString reply = next();
        if (!Accepted(reply))
            TellUnkept(
                remotePath,
                wxString::Format(_("its permission bits (%d) could not be kept"), keeps.mode),
                reply);
    }
    if (keeps.time > 0 && mfmt_ == Offer::Yes) {
        const wxString reply = next();
        if (!Accepted(reply))
            TellUnkept(remotePath, _("its modification time could not be kept"), reply);
    }
    if (keeps.replaces && keeps.mode <= 0)
        TellUnkept(remotePath, _("its permission bits could not be kept"),
                   _("the listing of its folder does not show them"));
}

long NetProtocolCurl::SftpCreationMode(const UploadKeeps& keeps)
{
    if (keeps.mode <= 0)
        return 0644;
    return std::strtol(std::to_string(keeps.mode).c_str(), nullptr, 8) & 07777;
}

void NetProtocolCurl::KeepOnSftp(const wxString& sent, const wxString& remotePath,
                                 const UploadKeeps& keeps)
{
    if (keeps.mode > 0 && RunQuoteCommands({"chmod " + std::to_string(keeps.mode) + " " +
                                            SftpArgument(sent)}) != CURLE_OK)
        TellUnkept(remotePath,
                   wxString::Format(_("its permission bits (%d) could not be kept"), keeps.mode),
                   GetErrorBuffer());
    if (keeps.time > 0 && RunQuoteCommands({"mtime \"" + HttpDate(keeps.time) + "\" " +
                                            SftpArgument(sent)}) != CURLE_OK)
        TellUnkept(remotePath, _("its modification time could not be kept"), GetErrorBuffer());
    if (keeps.replaces && keeps.mode <= 0)
        TellUnkept(remotePath, _("its permission bits could not be kept"),
                   _("the listing of its folder does not show them"));
}

void NetProtocolCurl::TellUnkept(const wxString& remotePath, const wxString& what,
                                 const wxString& why)
{
    PostLog(orvID_NET_LOGGING_TEXT,
            wxString::Format("%s: %s: %s\n", remotePath, what,
                             why.empty() ? wxString(_("the server refused it")) : why));
}

} // namespace orv
