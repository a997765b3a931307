// What an upload keeps besides its bytes: a copy takes its source's time and permission
// bits, as scp -p does; a save takes the place of the file it replaces, so it takes that
// file's bits. FTP asks for them with SITE CHMOD and MFMT (where FEAT offers it) or SITE
// UTIME or MDTM with a time (whichever the server takes), before the rename; SFTP makes
// the file with its bits and sets them and the time with its chmod and mtime commands.
// What the server does not keep is said in the log; a server that can set no time at all
// is named in the request's answer too, with what the user can do about it.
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

// gmtime_r fills the caller's own struct, where gmtime would hand back a static one shared by the
// whole process.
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
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets: time 1700000000 has tm_year
    // 123 and tm_mon 10 and gives 20231114221320.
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
    // Time 1700000000 gives "Tue, 14 Nov 2023 22:13:20 GMT". strftime would take the day and month
    // names from the current locale, so they come from the tables.
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[t.tm_wday],
                  t.tm_mday, months[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

// FTP replies that start with 2 report success. An empty string, which the callers use for a reply
// that did not come, counts as a refusal.
bool Accepted(const wxString& reply)
{
    return reply.StartsWith("2");
}

// MDTM with a time answers 213 too when the server took it as a query of an odd name: a
// reply that is only a time is no time set.
bool TimeSet(const wxString& reply)
{
    if (!Accepted(reply))
        return false;
    // What follows the three-digit code decides: "213 20231114221320" is a time read back and
    // gives false, while a bare "213" or one followed by words gives true.
    const wxString value = reply.Mid(3).Strip(wxString::both);
    return value.empty() || !wxIsdigit(value[0]);
}

// Listings give bits as octal digits read as decimal (rwxr-xr-x is 755).
int ModeDigits(int mode)
{
    // Mode 0755 is the number 493; "%o" prints it as "755", and base 10 reads that back as the
    // number 755. SftpCreationMode turns such digits into real bits again.
    return int(std::strtol(wxString::Format("%o", mode).c_str(), nullptr, 10));
}

} // namespace

// Gathers what FileUploadStart has to keep, before it sets the transfer's own address, because the
// FEAT question moves url_ to the folder. A mode given for the upload wins over the listed one;
// the replaced file's bits are looked up only for a staged upload, where a new file takes the old
// one's place.
NetProtocolCurl::UploadKeeps NetProtocolCurl::KeepsFor(const wxString& remotePath, bool staged)
{
    UploadKeeps keeps;
    keeps.time = uploadTime_;
    if (uploadMode_ >= 0)
        keeps.mode = ModeDigits(uploadMode_);
    else if (staged)
        ListedMode(remotePath, keeps);
    // Has to come before the FTP commands are built: TimeCommands gives nothing while timeCommand_
    // is still Unknown.
    if (keeps.time > 0 && !IsSftp())
        AskHowTimesAreSet(remotePath);
    return keeps;
}

// Leaves keeps untouched when the folder lists no file of that name. When there is one, replaces
// is set even if the listing showed no usable bits, and that pair is what later makes the log say
// the bits could not be kept.
void NetProtocolCurl::ListedMode(const wxString& remotePath, UploadKeeps& keeps)
{
    wxString folder, name;
    bool isFolder = false;
    SplitFTPPath(remotePath, PathRules(), folder, name, isFolder);
    std::map<wxString, int> alone;
    const std::map<wxString, int>* modes = &alone;
    // In a batch a folder is listed for the first file sent to it and the answer is reused, so a
    // hundred files into one folder cost one listing. Outside a batch the folder is listed afresh
    // for the upload.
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

// Runs a listing in the middle of another request. RunListing works on the object's own listing,
// folder and result, so these are copied first and put back after; the modes must be read out of
// listing_ before that. A listing that fails gives an empty map.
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

// Builds the commands that run on the uploaded file before its rename. The leading "*" tells
// libcurl to go on when the server refuses one, so a server without SITE CHMOD does not stop the
// rename. The order, mode first and then time, is a contract with TellUnkeptFtp and
// TellUnkeptFolderFtp, which match replies to commands by position alone.
std::vector<std::string> NetProtocolCurl::FtpKeepCommands(const wxString& sent,
                                                          const UploadKeeps& keeps)
{
    std::vector<std::string> commands;
    if (keeps.mode > 0)
        commands.push_back("*SITE CHMOD " + std::to_string(keeps.mode) + " " +
                           listedNames_.Bytes(sent));
    if (keeps.time > 0)
        for (const std::string& command : TimeCommands(sent, keeps.time))
            commands.push_back(command);
    // Replies of an earlier transfer would shift the positions and be taken for answers to these
    // commands.
    keepReplies_.clear();
    return commands;
}

std::vector<std::string> NetProtocolCurl::TimeCommands(const wxString& sent, std::time_t time) const
{
    const std::string stamp = MfmtStamp(time);
    const std::string path = listedNames_.Bytes(sent);
    const std::string siteUtime = "*SITE UTIME " + stamp + " " + path;
    const std::string siteUtimeUtc =
        "*SITE UTIME " + path + " " + stamp + " " + stamp + " " + stamp + " UTC";
    const std::string mdtm = "*MDTM " + stamp + " " + path;
    switch (timeCommand_) {
    case TimeCommand::Mfmt:
        return {"*MFMT " + stamp + " " + path};
    case TimeCommand::SiteUtime:
        return {siteUtime};
    case TimeCommand::SiteUtimeUtc:
        return {siteUtimeUtc};
    case TimeCommand::MdtmStamp:
        return {mdtm};
    case TimeCommand::TryOthers:
        // TimeKept reads three replies in exactly this order; a change here needs the same change
        // there.
        return {siteUtime, siteUtimeUtc, mdtm};
    case TimeCommand::Unknown:
    case TimeCommand::None:
        break;
    }
    return {};
}

// Settles timeCommand_ once; later calls return at the first test. It leaves url_ on the folder,
// so the caller must set its own address afterwards, but the last code and text are restored
// because the question is not part of the user's request.
void NetProtocolCurl::AskHowTimesAreSet(const wxString& remotePath)
{
    if (timeCommand_ != TimeCommand::Unknown)
        return;
    const int code = lastCode_;
    const wxString text = GetResultText();
    // Asked on the folder's address: the file may not be there yet.
    const wxString folder = FolderHolding(remotePath);
    url_ = listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), folder, true), folder);
    SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    featReply_.clear();
    // Set before asking, so that a FEAT that fails or does not list MFMT still leaves the other
    // commands to be tried.
    timeCommand_ = TimeCommand::TryOthers;
    if (RunQuoteCommands({"FEAT"}) == CURLE_OK) {
        wxStringTokenizer lines(featReply_, "\r\n", wxTOKEN_STRTOK);
        while (lines.HasMoreTokens()) {
            // FEAT indents its feature lines by a space and servers differ in case. " mfmt"
            // becomes "MFMT"; the test with a trailing space keeps a longer word that merely
            // begins with MFMT from matching.
            const wxString line = lines.GetNextToken().Strip(wxString::both).Upper();
            if (line == "MFMT" || line.StartsWith("MFMT "))
                timeCommand_ = TimeCommand::Mfmt;
        }
    }
    lastCode_ = code;
    SetResultText(text);
}

// Reads the replies to the time commands, starting at position at and moving it past them. The
// switch must take as many replies as TimeCommands sent for the same timeCommand_.
bool NetProtocolCurl::TimeKept(std::size_t& at)
{
    const auto next = [&]() { return at < keepReplies_.size() ? keepReplies_[at++] : wxString(); };
    switch (timeCommand_) {
    case TimeCommand::Mfmt:
    case TimeCommand::SiteUtime:
    case TimeCommand::SiteUtimeUtc:
        return Accepted(next());
    case TimeCommand::MdtmStamp:
        return TimeSet(next());
    case TimeCommand::TryOthers: {
        // All three are read before judging, so that at ends behind them. Replies of 500, 200 and
        // 500 settle on SiteUtimeUtc, and later uploads send that one command; three refusals
        // settle on None, and later uploads send none.
        const wxString siteUtime = next();
        const wxString siteUtimeUtc = next();
        const wxString mdtm = next();
        timeCommand_ = Accepted(siteUtime)      ? TimeCommand::SiteUtime
                       : Accepted(siteUtimeUtc) ? TimeCommand::SiteUtimeUtc
                       : TimeSet(mdtm)          ? TimeCommand::MdtmStamp
                                                : TimeCommand::None;
        return timeCommand_ != TimeCommand::None;
    }
    case TimeCommand::Unknown:
    case TimeCommand::None:
        break;
    }
    return false;
}

// The notice is set for every request it concerns, while the log line is written once, guarded by
// timesMissingSaid_.
void NetProtocolCurl::TellTimesNotKept()
{
    SetNotice(wxString::Format(
        _("%s: this server cannot keep file times; the copies carry the time of the upload. "
          "To compare them by size alone, check Options > Folder Ignore Options > Ignore "
          "Timestamp Differences; to compare them by content, choose the compare method "
          "\"Full (byte-by-byte)\" in the session's properties."),
        Ftp().GetHostName()));
    if (timesMissingSaid_)
        return;
    timesMissingSaid_ = true;
    PostLog(orvID_NET_LOGGING_TEXT,
            _("The server takes neither MFMT, SITE UTIME nor MDTM with a time: the files sent "
              "keep the time of their upload.") +
                "\n");
}

void NetProtocolCurl::TellUnkeptFtp(const wxString& remotePath, const UploadKeeps& keeps)
{
    std::size_t at = 0;
    // The same test as in FtpKeepCommands: a reply is consumed only if the command was sent, or
    // the time's reply would be read from the wrong place.
    if (keeps.mode > 0) {
        const wxString reply = at < keepReplies_.size() ? keepReplies_[at++] : wxString();
        if (!Accepted(reply))
            TellUnkept(
                remotePath,
                wxString::Format(_("its permission bits (%d) could not be kept"), keeps.mode),
                reply);
    }
    if (keeps.time > 0 && !TimeKept(at)) {
        // Tested after TimeKept, which may just have changed TryOthers to None. With None the
        // server as a whole is named; otherwise this one file is, with the last reply read as the
        // reason.
        if (timeCommand_ == TimeCommand::None)
            TellTimesNotKept();
        else
            TellUnkept(remotePath, _("its modification time could not be kept"),
                       at > 0 ? keepReplies_[at - 1] : wxString());
    }
    if (keeps.replaces && keeps.mode <= 0)
        TellUnkept(remotePath, _("its permission bits could not be kept"),
                   _("the listing of its folder does not show them"));
}

long NetProtocolCurl::SftpCreationMode(const UploadKeeps& keeps)
{
    if (keeps.mode <= 0)
        return 0644;
    // Reads the decimal digits as octal: 755 becomes 0755, the number 493. The mask keeps the
    // permission, set-id and sticky bits.
    return std::strtol(std::to_string(keeps.mode).c_str(), nullptr, 8) & 07777;
}

// Runs chmod and mtime as separate requests, so a refused chmod does not hold back the time and
// each failure is logged with its own error text. Nothing is returned: a refusal here does not
// fail the upload. The mode's digits are already in the form chmod expects.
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

// A negative mode or a time of zero or less means there is none to keep. Refusals are only
// reported: the last code and text are put back at the end, so the request's result stays what it
// was.
void NetProtocolCurl::KeepFolder(const wxString& remotePath, int mode, std::time_t time)
{
    if (mode < 0 && time <= 0)
        return;
    const int code = lastCode_;
    const wxString text = GetResultText();
    if (batchPipeline_) {
        SftpAttributes kept;
        kept.hasPermissions = mode >= 0;
        // The pipeline takes the real permission bits, so mode is not passed through ModeDigits as
        // it is for the two command routes.
        kept.permissions = std::uint32_t(mode >= 0 ? mode & 07777 : 0);
        kept.hasTimes = time > 0;
        // SFTP's attributes carry access and modification time as a pair under one flag, so
        // setting one needs a value for the other; the access time becomes now.
        kept.atime = std::uint32_t(std::time(nullptr));
        kept.mtime = std::uint32_t(time);
        std::string reason;
        if (!batchPipeline_->SetAttributes(SftpWirePath(remotePath), kept, reason))
            TellUnkept(remotePath,
                       time > 0 ? _("its modification time could not be kept")
                                : _("its permission bits could not be kept"),
                       wxString::FromUTF8(reason.c_str()));
    } else if (IsSftp()) {
        UploadKeeps keeps;
        keeps.mode = mode >= 0 ? ModeDigits(mode) : 0;
        keeps.time = time;
        KeepOnSftp(remotePath, remotePath, keeps);
    } else {
        UploadKeeps keeps;
        keeps.mode = mode >= 0 ? ModeDigits(mode) : 0;
        keeps.time = time;
        if (time > 0)
            AskHowTimesAreSet(remotePath);
        RunFileCommands(FolderHolding(remotePath), FtpKeepCommands(remotePath, keeps), false, text);
        TellUnkeptFolderFtp(remotePath, keeps.mode, time);
    }
    lastCode_ = code;
    SetResultText(text);
}

void NetProtocolCurl::TellUnkeptFolderFtp(const wxString& remotePath, int mode, std::time_t time)
{
    std::size_t at = 0;
    if (mode > 0) {
        const wxString reply = at < keepReplies_.size() ? keepReplies_[at++] : wxString();
        if (!Accepted(reply))
            TellUnkept(remotePath,
                       wxString::Format(_("its permission bits (%d) could not be kept"), mode),
                       reply);
    }
    // Done when no time was asked for or the server took it. The None test comes first because no
    // time command was sent then and there is no reply to read.
    if (time <= 0 || (timeCommand_ != TimeCommand::None && TimeKept(at)))
        return;
    TellUnkept(remotePath, _("its modification time could not be kept"),
               at > 0 && at <= keepReplies_.size() ? keepReplies_[at - 1] : wxString());
    AddNotice(wxString::Format(
        _("%s: this server cannot set a folder's time; the folders the copy made or filled "
          "there carry the time of the copy."),
        Ftp().GetHostName()));
}

// Writes to the log only and leaves the request's result alone. An empty reason, as from a missing
// reply, is shown as a refusal by the server.
void NetProtocolCurl::TellUnkept(const wxString& remotePath, const wxString& what,
                                 const wxString& why)
{
    PostLog(orvID_NET_LOGGING_TEXT,
            wxString::Format("%s: %s: %s\n", remotePath, what,
                             why.empty() ? wxString(_("the server refused it")) : why));
}

} // namespace orv
