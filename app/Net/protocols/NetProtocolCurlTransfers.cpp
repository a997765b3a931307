// Moving one file's contents. A download lands in a private temporary file
// beside its destination and takes the destination's place only when it is
// complete; an upload goes to a temporary name beside its target and is renamed
// over it only once all of it arrived. A failed or stopped transfer leaves both
// sides as they were.
#include "Config/NativePath.h"
#include "Net/accounts/NetPathForms.h"
#include "Net/forms/RemoteNameTexts.h"
#include "Net/forms/RemotePathBuilder.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/QuoteArguments.h"
#include "Net/protocols/StagedLeftovers.h"
#include "Net/protocols/StagingNames.h"
#include "Net/protocols/Utf8Text.h"
#include "files/TempFiles.h"
#include "platform/AtomicFile.h"

#include <wx/filename.h>

#include <unistd.h>

#include <wx/intl.h>

namespace orv {
namespace {

wxString FixTrailingSeparator(const wxString& folder)
{
    return folder.empty() || folder.EndsWith("/") ? folder : folder + "/";
}

// A fresh name in the library's temporary folder that keeps the remote name's
// extension, for a download that names no destination.
wxString TemporaryDownloadPath(const wxString& folder, const wxString& name)
{
    const wxString extension = wxFileName(name).GetExt();
    wxFileName file;
    file.AssignTempFileName(FixTrailingSeparator(folder) + SanitizePathComponent(name));
    wxString path = file.GetFullPath();
    if (path.empty() || extension.empty())
        return path;
    wxRemoveFile(path);
    return path + "." + extension;
}

} // namespace

bool NetProtocolCurl::FileDownloadStart(const wxString& folder, const wxString& name,
                                        wxString localPath, wxDateTime* date)
{
    return DownloadNamed(folder, name, localPath, date, nullptr);
}

bool NetProtocolCurl::DownloadNamed(const wxString& folder, const wxString& name,
                                    wxString localPath, wxDateTime* date, BackgroundDigest* digest)
{
    const CommandScope scope(*this, NetCommandFileDownload);
    const wxString remotePath = BuildPathFromParts(PathRules(), folder, name, false);
    if (localPath.empty())
        localPath = TemporaryDownloadPath(connection_.temporaryFolder, name);
    itemName_ = name;
    if (!DoConnectionSetup(false))
        return false;
    return DownloadTo(remotePath, localPath, date, digest);
}

void NetProtocolCurl::SetFolderRefresh(curl_slist*& list)
{
    list = curl_->slist_append(nullptr, IsSftp() ? "pwd" : "PWD");
    SetOption(IsSftp() ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE, list);
}

void NetProtocolCurl::EndTransferOptions(curl_slist*& list)
{
    curl_->slist_free_all(list);
    list = nullptr;
    SetOption(CURLOPT_QUOTE, static_cast<curl_slist*>(nullptr));
    SetOption(CURLOPT_POSTQUOTE, static_cast<curl_slist*>(nullptr));
    SetOption(CURLOPT_UPLOAD, 0L);
}

NetProtocolCurl::BatchMeasure::BatchMeasure(NetProtocolCurl& protocol) : protocol_(protocol)
{
    protocol_.inBatch_ = true;
    protocol_.batchBytes_ = 0;
    protocol_.rate_.Restart(TransferRate::Clock::now());
}

NetProtocolCurl::BatchMeasure::~BatchMeasure()
{
    protocol_.inBatch_ = false;
}

// In a batch the speed goes on across its files, so the gaps between them count.
void NetProtocolCurl::StartTransferMeasure()
{
    transferBytes_ = 0;
    transferredBytes_ = 0;
    if (!inBatch_)
        rate_.Restart(TransferRate::Clock::now());
}

void NetProtocolCurl::EndTransferMeasure()
{
    transferredBytes_ = transferBytes_;
    batchBytes_ += transferBytes_;
    transferBytes_ = 0;
}

bool NetProtocolCurl::FileDownloadStart(const wxString& remotePath, wxString localPath,
                                        wxDateTime* date)
{
    const CommandScope scope(*this, NetCommandFileDownload);
    if (!DoConnectionSetup(false))
        return false;
    return DownloadTo(remotePath, localPath, date);
}

bool NetProtocolCurl::DownloadTo(const wxString& remotePath, const wxString& localPath,
                                 wxDateTime* date, BackgroundDigest* digest)
{
    progress_.Reset();
    StartTransferMeasure();
    remotePath_ = remotePath;
    localPath_ = localPath;
    zdPlatform::ReplacementFile target(Native(localPath),
                                       zdPlatform::ReplacementFile::Naming::Unnamed);
    if (localPath.empty() || !target.Create()) {
        SetResultText(_("Unable to open local file: ") + localPath);
        PostProgressEndEvent(false);
        return false;
    }
    if (!NamesFile(remotePath)) {
        PostProgressEndEvent(false);
        return false;
    }
    download_ = &target;
    digest_ = digest;
    CURLcode code = Fetch(remotePath);
    download_ = nullptr;
    digest_ = nullptr;
    lastCode_ = code;
    std::string error;
    // Only a file that was there before is worth the wait for the disk.
    const bool replacing = access(Native(localPath).c_str(), F_OK) == 0;
    if (code == CURLE_OK &&
        !target.Commit(DownloadedFileMode(Native(localPath), downloadMode_), &error, replacing)) {
        lastCode_ = CURLE_WRITE_ERROR;
        SetResultText(_("Unable to write local file: ") + localPath + " (" +
                      wxString::FromUTF8(error) + ")");
    } else if (code != CURLE_OK) {
        SetCurlFailure(code);
    } else {
        if (date && date->IsValid())
            wxFileName(localPath).SetTimes(date, date, date);
        SetResultText(_("File downloaded successfully."));
    }
    PostProgressEndEvent(lastCode_ == CURLE_OK);
    return lastCode_ == CURLE_OK;
}

wxString NetProtocolCurl::ShownLocation()
{
    if (remotePath_.empty())
        return url_;
    return AddressAsWritten(
        UnescapeURL(BuildURL(Ftp().GetHostName(), ServerPort(), remotePath_, false)));
}

bool NetProtocolCurl::NamesFile(const wxString& remotePath)
{
    wxString folder, name;
    bool isFolder = false;
    SplitFTPPath(remotePath, PathRules(), folder, name, isFolder);
    if (!name.empty() && name != ".")
        return true;
    lastCode_ = CURLE_URL_MALFORMAT;
    SetResultText(_("A filename was not specified."));
    return false;
}

CURLcode NetProtocolCurl::Fetch(const wxString& remotePath)
{
    url_ = listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), remotePath, false),
                            remotePath);
    SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    curl_slist* list = nullptr;
    SetFolderRefresh(list);
    downloaded_ = 0;
    PostProgressBeginEvent();
    CURLcode code = Perform();
    EndTransferMeasure();
    EndTransferOptions(list);
    curl_off_t expected = -1;
    curl_->easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // Text transfers change line ends, and so the length.
    if (code == CURLE_OK && expected >= 0 && expected != downloaded_ &&
        Ftp().GetTransferType() != TransferTypeASCII)
        code = CURLE_PARTIAL_FILE;
    return code;
}

bool NetProtocolCurl::FileUploadStart(const wxString& remotePath, const wxString& localPath)
{
    const CommandScope scope(*this, NetCommandFileUpload);
    localPath_ = localPath;
    if (!DoConnectionSetup(false))
        return false;
    progress_.Reset();
    wxString folder, name;
    bool isFolder = false;
    // The target is named as it is; a "%" in it is no escape.
    SplitFTPPath(EscapePercentSigns(remotePath), PathRules(), folder, name, isFolder);
    itemName_ = name;
    remotePath_ = remotePath;
    if (RefusedName(remotePath))
        return false;
    if (!localFile_.Open(localPath, wxFile::read)) {
        SetResultText(_("Unable to open local file: ") + localPath);
        return false;
    }
    const bool staged = StagesUploads() && !name.empty();
    const UploadKeeps keeps = KeepsFor(remotePath, staged);
    const wxString sent =
        staged ? BuildPathFromParts(PathRules(), folder, StagingName(name), false) : remotePath;
    url_ = listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), sent, false), sent);
    SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    SetOption(CURLOPT_UPLOAD, 1L);
    if (IsSftp())
        SetOption(CURLOPT_NEW_FILE_PERMS, SftpCreationMode(keeps));
    const curl_off_t length = localFile_.Length();
    SetOption(CURLOPT_INFILESIZE_LARGE, length);
    curl_slist* before = nullptr;
    curl_slist* after = nullptr;
    for (const std::string& command :
         IsSftp() ? std::vector<std::string>{"pwd"} : std::vector<std::string>{})
        before = curl_->slist_append(before, command.c_str());
    for (const std::string& command : UploadCommitCommands(sent, remotePath, staged, keeps))
        after = curl_->slist_append(after, command.c_str());
    SetOption(CURLOPT_QUOTE, before);
    SetOption(CURLOPT_POSTQUOTE, after);
    PostProgressBeginEvent();
    StartTransferMeasure();
    const CURLcode code = Perform();
    EndTransferMeasure();
    lastCode_ = code;
    localFile_.Close();
    EndTransferOptions(before);
    curl_->slist_free_all(after);
    // The next commands go with the handle's address: a staged name no longer there
    // would fail them.
    url_ = listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), folder, true), folder);
    SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    curl_off_t sentBytes = 0;
    curl_->easy_getinfo(handle_, CURLINFO_SIZE_UPLOAD_T, &sentBytes);
    const bool whole = sentBytes == length;
    CURLcode result = code;
    if (IsSftp() && staged && code == CURLE_OK && whole) {
        // Whole: a stop no longer comes between it and its name.
        ignoreAbort_ = true;
        KeepOnSftp(sent, remotePath, keeps);
        result = CommitSftpUpload(sent, remotePath);
        ignoreAbort_ = false;
    } else if (!IsSftp() && code == CURLE_OK) {
        TellUnkeptFtp(remotePath, keeps);
    }
    if (result == CURLE_OK) {
        SetResultText(_("File uploaded successfully."));
    } else {
        SetCurlFailure(result);
        // All of it arrived and only the rename failed: the new file is the one
        // copy of the user's data, so it stays and is named.
        if (staged && result == CURLE_QUOTE_ERROR && whole)
            SetResultText(
                GetResultText() + " " +
                wxString::Format(_("The whole upload is kept on the server as %s."), sent));
        else if (staged)
            DiscardStagedUpload(sent);
    }
    PostProgressEndEvent(result == CURLE_OK);
    return result == CURLE_OK;
}

// SFTP's rename never replaces a file; a new file's name is free, so the rename alone
// commits it, and only when it is refused does the old file go first.
CURLcode NetProtocolCurl::CommitSftpUpload(const wxString& sent, const wxString& target)
{
    const CURLcode code = RunQuoteCommands({SftpRenameCommand(sent, target)});
    return code == CURLE_QUOTE_ERROR ? CommitOverOldFile(sent, target) : code;
}

// The rename refused a name in use: the old file goes now that the new one is whole,
// and the rename is made again; a stop does not come between the two.
CURLcode NetProtocolCurl::CommitOverOldFile(const wxString& sent, const wxString& target)
{
    const bool ignored = ignoreAbort_;
    ignoreAbort_ = true;
    const CURLcode code =
        RunQuoteCommands({"*rm " + SftpArgument(target), SftpRenameCommand(sent, target)});
    ignoreAbort_ = ignored;
    return code;
}

bool NetProtocolCurl::StagesUploads() const
{
    // A rename within a folder is only sure to keep a name in "/" paths.
    const ServerType rules = PathRules();
    return rules == ServerTypeUNIX || rules == ServerTypeAuto || rules == ServerTypeVShell ||
           rules == ServerTypeMLSD;
}

std::vector<std::string> NetProtocolCurl::UploadCommitCommands(const wxString& sent,
                                                               const wxString& target, bool staged,
                                                               const UploadKeeps& keeps)
{
    // SFTP keeps and renames once the upload is known to be whole (CommitSftpUpload).
    if (IsSftp())
        return {};
    std::vector<std::string> commands = FtpKeepCommands(sent, keeps);
    if (staged) {
        commands.push_back("RNFR " + listedNames_.Bytes(sent));
        commands.push_back("RNTO " + listedNames_.Bytes(target));
    }
    commands.push_back("PWD");
    return commands;
}

std::string NetProtocolCurl::SftpRenameCommand(const wxString& from, const wxString& to) const
{
    return "rename " + SftpArgument(from) + " " + SftpArgument(to);
}

void NetProtocolCurl::DiscardStagedUpload(const wxString& sent)
{
    const int code = lastCode_;
    const wxString text = GetResultText();
    // Also after a stop: the partial file must not stay behind. A connection that is
    // gone leaves it to the account's next request.
    ignoreAbort_ = true;
    if (IsConnectionFailure(code) || !RemoveStaged(sent))
        StagedLeftovers::Note(AccountId(), sent);
    ignoreAbort_ = false;
    lastCode_ = code;
    SetResultText(text);
}

std::string NetProtocolCurl::RemoveCommand(const wxString& path) const
{
    return IsSftp() ? "rm " + SftpArgument(path) : "DELE " + listedNames_.Bytes(path);
}

// Over SFTP libcurl reports a connection that died under the command as the command's
// failure, so a refusal is believed when it comes twice: the second try goes over a
// connection made afresh.
bool NetProtocolCurl::RemoveStaged(const wxString& path)
{
    CURLcode code = RunQuoteCommands({RemoveCommand(path)});
    if (code == CURLE_QUOTE_ERROR)
        code = RunQuoteCommands({RemoveCommand(path)});
    return code == CURLE_OK || code == CURLE_QUOTE_ERROR;
}

void NetProtocolCurl::RemoveLeftovers()
{
    const std::vector<wxString> left = StagedLeftovers::Take(AccountId());
    if (left.empty())
        return;
    const CommandScope scope(*this, NetCommandNone);
    const int code = lastCode_;
    const wxString text = GetResultText();
    const wxString address = url_;
    // Over FTP the commands go with a folder that is there, not a file the running
    // request may be about to make.
    if (!IsSftp()) {
        const wxString folder = FolderHolding(left.front());
        url_ = listedNames_.Url(BuildURL(Ftp().GetHostName(), ServerPort(), folder, true), folder);
        SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    }
    for (const wxString& path : left)
        if (!RemoveStaged(path))
            StagedLeftovers::Note(AccountId(), path);
    if (!IsSftp() && !address.empty()) {
        url_ = address;
        SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());
    }
    lastCode_ = code;
    SetResultText(text);
}

bool NetProtocolCurl::LinkOpenStart(const wxString& folder, const wxString& name,
                                    wxString localPath, bool onlyCheck)
{
    if (!DoConnectionSetup(false))
        return false;
    linkType_ = GetLinkType(folder, name);
    if (linkType_ != FileItemTypeLinkFile || onlyCheck)
        return true;
    // A link to a file is opened by downloading it: that download's answer is the
    // answer, so a failed one is never reported as an opened link.
    return FileDownloadStart(folder, name, localPath, nullptr);
}

bool NetProtocolCurl::FileCreateStart(const wxString& name)
{
    if (!DoConnectionSetup(false))
        return false;
    wxFileName empty;
    empty.AssignTempFileName(FixTrailingSeparator(connection_.temporaryFolder) +
                             SanitizePathComponent(name));
    const wxString local = empty.GetFullPath();
    const bool created = !local.empty() && FileUploadStart(InCurrentFolder(name), local);
    itemName_ = name;
    if (!local.empty())
        wxRemoveFile(local);
    if (created)
        SetResultText(_("File created successfully."));
    return created;
}

} // namespace orv
