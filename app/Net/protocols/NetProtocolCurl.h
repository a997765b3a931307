// The file-based protocols over one libcurl easy handle. The handle is made by
// the first operation and kept, so libcurl keeps the server connection open
// between operations; CloseStart ends it. Every operation runs one blocking
// request on the owning worker's thread and answers true exactly when libcurl
// did; its message is the result text.
//
// Secrets: passwords, passphrases and proxy credentials go to libcurl only; the
// protocol log masks them and never carries transferred file data.
#pragma once

#include "Net/parse/ListingSink.h"
#include "Net/protocols/BackgroundDigest.h"
#include "Net/protocols/BatchOutcome.h"
#include "Net/protocols/ConnectFailure.h"
#include "Net/protocols/CurlRequestRunner.h"
#include "Net/protocols/ListedNames.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/protocols/NetProtocolFileBased.h"
#include "Net/protocols/ProgressThrottle.h"
#include "Net/protocols/ReplyCapture.h"
#include "Net/protocols/SftpPipeline.h"
#include "Net/protocols/SshSession.h"
#include "Net/protocols/TransferRate.h"

#include <wx/file.h>

#include "platform/AtomicFile.h"
#include "platform/CurlLibrary.h"

#include <curl/curl.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace orv {

class ProtocolPrompts;

class NetProtocolCurl : public NetProtocolFileBased
{
public:
    NetProtocolCurl(const AccountSettings& settings, wxEvtHandler* handler);
    ~NetProtocolCurl() override = 0;

    // Not owned; must outlive the object. Without prompts a missing password
    // stays missing and a host key seen for the first time is refused.
    void SetPrompts(ProtocolPrompts* prompts) { prompts_ = prompts; }
    // Takes effect at the next connection.
    void SetConnectionSettings(const NetConnectionSettings& settings);
    // Asked at each new connection, so settings changed since the worker began reach it.
    void SetConnectionSource(NetConnectionSource source);

    bool ConnectStart(const wxString& startPath) override;
    bool CloseStart() override;
    bool StatusStart() override;
    bool DoConnectionSetup(bool force) override;
    wxString GetErrorBuffer() override;
    bool CheckFeaturesStart() override;

    // An empty localPath downloads into a new file of the temporary folder that
    // keeps the remote name's extension.
    // (Hides the base's three-text form, which keeps its answer false.)
    bool FileDownloadStart(const wxString& remoteFolder, const wxString& name, wxString localPath,
                           wxDateTime* fileDate) override;
    // fileDate, when valid, becomes the local file's times.
    virtual bool FileDownloadStart(const wxString& remotePath, wxString localPath,
                                   wxDateTime* fileDate);
    bool FileUploadStart(const wxString& remotePath, const wxString& localPath) override;
    // Finds whether the link leads to a folder or a file, and downloads a file
    // unless onlyCheck; the link's kind is GetLinkTypeFound().
    bool LinkOpenStart(const wxString& remoteFolder, const wxString& linkName, wxString localPath,
                       bool onlyCheck) override;
    // An empty file of that name in the current remote folder.
    bool FileCreateStart(const wxString& name) override;
    // The checksum of one file by algorithm (1 CRC-32, 2 MD5, 4 SHA-1, 8 SHA-256):
    // the server's own command where it has one, else a download digested here,
    // whose progress events carry this command. Answers the algorithm, 0 on
    // failure; the upper-case digits are GetReplyText().
    using NetProtocolFileBased::FileRemoteCRCStart;
    int FileRemoteCRCStart(const wxString& remoteFolder, const wxString& name, int mode,
                           int algorithm) override;
    virtual int FileRemoteCRCStart(const wxString& remotePath, int mode, int algorithm,
                                   const wxString& name);
    bool FileDeleteStart(const wxString& path) override;
    bool FolderDeleteStart(const wxString& name) override;
    bool FolderCreateStart(const wxString& name) override;
    bool RenameStart(const wxString& oldName, const wxString& newName) override;
    bool RenameInFolderStart(const wxString& folder, const wxString& oldName,
                             const wxString& newName) override;
    bool RenameReplacingStart(const wxString& folder, const wxString& oldName,
                              const wxString& newName) override;
    // These three only make sure the connection stands.
    bool FolderDownloadStart(const wxString& remoteFolder, wxString localFolder) override;
    bool FolderUploadStart(const wxString& remoteFolder, wxString localFolder) override;
    bool ChangePermissionsStart(const wxString& remotePath,
                                const NET_PERMISSIONS& permissions) override;

    // FTP and FTPS only (SFTP answers false and sends nothing). notSupported
    // becomes true when the server does not know the command.
    bool GetSize(const wxString& path, std::int64_t& size, bool& notSupported);
    // The server's time is UTC; date receives that point in time.
    bool GetDateTime(const wxString& path, wxDateTime& date, bool& notSupported);
    // FileItemTypeLinkDirectory when the link lists as a folder, else
    // FileItemTypeLinkFile; FileItemTypeLink when the server cannot be reached.
    FileItemType GetLinkType(const wxString& folder, const wxString& name);

    // Lists a folder, or its parent for subFolder "..", into the listing.
    bool ListStart(const wxString& folder, const wxString& subFolder, const wxString& filter,
                   bool useInitialFolder) override;
    bool ListStart(const wxString& path, const wxString& filter, bool useInitialFolder) override;
    // Mode 2 probes the first file for the checksum commands the server answers;
    // mode 3 fetches one checksum per listed file.
    bool ListCRCStart(const wxString& folder, int mode, int& algorithms) override;
    // The listing's bytes as the transfer hands them over.
    void ListEnd(const char* data, size_t length);
    // Listings complete sizes and dates with SIZE and MDTM also when the account
    // does not ask for it.
    void SetSizeAndDateAlways(bool always) { sizeAndDateAlways_ = always; }

    // The batches answer false when the connection fails or any item failed;
    // the result text then names the failed items, and each item's processed
    // mark tells its own outcome.
    bool BatchUploadStart(const wxString& remoteFolder, const wxString& localFolder,
                          std::list<FileItem>& items) override;
    bool BatchDownloadStart(const wxString& remoteFolder, const wxString& localFolder,
                            std::list<FileItem>& items, std::uint64_t flags, bool recursive,
                            const wxArrayString& includeMasks, const wxArrayString& excludeMasks,
                            int checksumKind) override;
    // Each item is deleted in its own remote folder, or in remoteFolder when it names none.
    bool BatchDeleteStart(const wxString& remoteFolder, std::list<FileItem>& items,
                          bool recursive) override;
    // One line "URL||name" per downloaded folder in the cache's folderIndex.txt.
    void AddPathToDirectoryList(const wxString& remotePath, const wxString& name);

    // A line of the program's own, logged with the next logged output.
    void AddToLog(const wxString& text) { logText_ += text + "\n"; }

    int GetLastCurlCode() const { return lastCode_; }

protected:
    // The running operation's command code, none again on every way out.
    class CommandScope
    {
    public:
        CommandScope(NetProtocolCurl& protocol, NetCommand command);
        ~CommandScope();
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;

    private:
        NetProtocolCurl& protocol_;
        NetCommand outer_;
    };

    // What an upload keeps: the permission bits of the file it replaces (octal digits
    // read as decimal, as listings give them; 0 when unknown) and its source's time (0:
    // the upload's own).
    struct UploadKeeps
    {
        bool replaces = false;
        int mode = 0;
        std::time_t time = 0;
    };

    bool IsSftp() const;
    // How paths are joined: SFTP paths are POSIX whatever the account's server type.
    ServerType PathRules() const;
    wxString InCurrentFolder(const wxString& name) const;
    std::string SftpArgument(const wxString& path) const;
    std::string SftpRenameCommand(const wxString& from, const wxString& to) const;
    // SFTP: an upload under sent takes the place of the file at target.
    CURLcode CommitOverOldFile(const wxString& sent, const wxString& target);
    // True, with the reason as the result, for a name no command may carry.
    bool RefusedName(const wxString& name);
    // Commands with a body-less request that act in folder: over FTP the server goes
    // there first, so a bare name in them is one of folder's. The result text is
    // success or libcurl's.
    bool RunFileCommands(const wxString& folder, const std::vector<std::string>& commands,
                         bool progressEvents, const wxString& success);
    // The folder a command on path acts in: a full path's parent, else the current folder.
    wxString FolderHolding(const wxString& path) const;
    // "pwd" before (SFTP) or "PWD" after (FTP) a transfer, refreshing the folder.
    void SetFolderRefresh(curl_slist*& list);
    void EndTransferOptions(curl_slist*& list);
    // Whether an upload can go to a temporary name and be renamed into place.
    bool StagesUploads() const;
    std::vector<std::string> UploadCommitCommands(const wxString& sent, const wxString& target,
                                                  bool staged, const UploadKeeps& keeps);
    // The download of the running command (set up already) into localPath; the
    // bytes also go to digest when one is given.
    bool DownloadTo(const wxString& remotePath, const wxString& localPath, wxDateTime* date,
                    BackgroundDigest* digest = nullptr);
    // The download of folder/name; an empty localPath as FileDownloadStart takes it.
    bool DownloadNamed(const wxString& folder, const wxString& name, wxString localPath,
                       wxDateTime* date, BackgroundDigest* digest);
    // The server's checksum of a batch item into its checksum; where the server has no
    // command for the algorithm, a digest for the item's download to fill instead.
    std::unique_ptr<BackgroundDigest> BatchItemChecksum(FileItem& item, int algorithm);
    // The transfer of remotePath into the running download's sinks, its length checked.
    CURLcode Fetch(const wxString& remotePath);
    // False, with the reason as the result, when remotePath names no file.
    bool NamesFile(const wxString& remotePath);
    // unsupported: the server knows no checksum command for the algorithm.
    bool ServerChecksum(const wxString& remotePath, int algorithm, bool& unsupported);
    bool DownloadedChecksum(const wxString& remotePath, int algorithm);
    UploadKeeps KeepsFor(const wxString& remotePath, bool staged);
    // The bits an SFTP upload's file is made with: those it is to have, so that it is never
    // readable by more while it is written; libcurl's 0644 when they are not known.
    static long SftpCreationMode(const UploadKeeps& keeps);
    // Whether a file is at remotePath and its bits, from its folder's listing (kept for
    // the rest of a batch).
    void ListedMode(const wxString& remotePath, UploadKeeps& keeps);
    // The bits of the folder's files by name.
    std::map<wxString, int> FolderModes(const wxString& folder);
    // FTP: the commands, their failures ignored, that give sent what it keeps; their
    // replies are read afterwards by TellUnkeptFtp.
    std::vector<std::string> FtpKeepCommands(const wxString& sent, const UploadKeeps& keeps);
    void TellUnkeptFtp(const wxString& remotePath, const UploadKeeps& keeps);
    // SFTP: gives the whole upload sent what it keeps, before it takes its name.
    void KeepOnSftp(const wxString& sent, const wxString& remotePath, const UploadKeeps& keeps);
    void TellUnkept(const wxString& remotePath, const wxString& what, const wxString& why);
    // Whether the server's FEAT names MFMT, asked once a connection on the address of
    // remotePath's folder; where it does not, the other commands are to be tried.
    void AskHowTimesAreSet(const wxString& remotePath);
    // The commands that set sent's time: the one known, or each to try.
    std::vector<std::string> TimeCommands(const wxString& sent, std::time_t time) const;
    // Reads the replies of TimeCommands from at on; false when none took the time.
    bool TimeKept(std::size_t& at);
    // The server can set no file's time: the log says so once a connection, and the
    // request's answer each time it sent a file.
    void TellTimesNotKept();
    // SFTP: the whole upload sent takes target's place.
    CURLcode CommitSftpUpload(const wxString& sent, const wxString& target);
    // Removes what a failed upload left under its temporary name.
    void DiscardStagedUpload(const wxString& sent);
    // The command that removes path.
    std::string RemoveCommand(const wxString& path) const;
    // Whether the staged file at path is gone or the server refuses to remove it; false
    // when the connection failed first, and it is to be removed later.
    bool RemoveStaged(const wxString& path);
    // Removes the staged uploads the account's lost connections left.
    void RemoveLeftovers();
    // The account's port, or the protocol's own when the account names none.
    int ServerPort() const;
    // The server and the item's path as the server names it, nothing escaped.
    wxString ShownLocation() override;
    // One request of the handle, as it is set up now.
    CURLcode Perform();
    // The quote commands run around one request with no body, on the current URL.
    CURLcode RunQuoteCommands(const std::vector<std::string>& commands);
    // One command with a path, on the current URL; notSupported as GetSize sets it.
    bool RunQuery(const char* word, const wxString& path, bool& notSupported);
    // Sets the result text to why code failed and keeps the code: our words for a
    // lost or refused connection, which the request then closes; libcurl's message for
    // the rest.
    void SetCurlFailure(CURLcode code);
    // Why the connection failed with code, as the set-up and the requests say it.
    ConnectFailure FailureOf(CURLcode code);
    // At the end of a request whose connection was lost: the windows are told, and the
    // next request connects and logs in afresh.
    void EndLostConnection();

    template <class Value> void SetOption(CURLoption option, Value value)
    {
        if constexpr (std::is_same_v<Value, curl_slist*>) {
            if (option == CURLOPT_QUOTE)
                quote_ = value;
        }
        curl_->easy_setopt(handle_, option, value);
    }
    // The perform itself, with the commands that enter the URL's folder afresh where
    // libcurl would take the connection's folder as it is.
    CURLcode PerformInFolder(bool dataTls);

    const CurlLibrary* curl_ = nullptr;
    CURL* handle_ = nullptr;
    std::unique_ptr<CurlRequestRunner> runner_;
    // The commands set to go before this request's own, the folder the last FTP
    // perform went into, whether the running request has checked it already, and
    // whether the commands must run inside the URL's folder.
    curl_slist* quote_ = nullptr;
    std::string performedFolder_;
    bool folderChecked_ = false;
    bool commandsInFolder_ = false;
    int lastCode_ = CURLE_OK;
    bool connectionLost_ = false;
    ReplyCapture capture_;
    bool featureProbe_ = false;
    wxString logCarry_;
    wxString logText_;
    wxFile localFile_;
    // The running download's destination, and the bytes written to it.
    zdPlatform::ReplacementFile* download_ = nullptr;
    BackgroundDigest* digest_ = nullptr;
    curl_off_t downloaded_ = 0;
    // Set while a failed transfer's leftovers are removed, which a stop must not prevent.
    bool ignoreAbort_ = false;
    ProgressThrottle progress_;
    ListedNames listedNames_;

    // The progress of the running transfer; stop is what the transfer answers.
    int ReportProgress(double amount, double total, int stop);

    // The speed of the running transfer, or of the running batch as a whole.
    class BatchMeasure
    {
    public:
        explicit BatchMeasure(NetProtocolCurl& protocol);
        ~BatchMeasure();
        BatchMeasure(const BatchMeasure&) = delete;
        BatchMeasure& operator=(const BatchMeasure&) = delete;

    private:
        NetProtocolCurl& protocol_;
    };
    void StartTransferMeasure();
    void EndTransferMeasure();
    TransferRate rate_;
    bool inBatch_ = false;
    double batchBytes_ = 0;    // moved by the batch's finished transfers
    double transferBytes_ = 0; // moved by the running transfer so far

private:
    struct Credentials;
    struct DownloadRequest;
    // A file of a batch level that goes with the level's others through the pipeline.
    struct PendingPut
    {
        FileItem* item;
        wxString localPath;
        wxString remoteFolder;
        wxString remotePath;
        wxString staging; // empty when the file is written under its name
        SftpPut job;
        std::uint64_t size;
    };
    struct PendingGet
    {
        std::list<FileItem>::iterator collected;
        wxString localPath;
        wxString remoteFolder;
        std::unique_ptr<BackgroundDigest> digest;
        SftpGet job;
    };

    bool RunListing(const wxString& url, const wxString& filter);
    // SFTP: folder listed through the batches' own session, its times to the second; the
    // folder becomes the current one, as libcurl's "pwd" makes it. False when the
    // session cannot list it; refused: the session's login was refused, the result
    // says why.
    bool ListThroughSession(const wxString& folder, const wxString& url, bool& refused);
    void LogUnreadLines();
    // What the last listing left unread, for a batch to name: empty when it read all.
    wxString UnreadLinesText() const;
    void CompleteSizesAndDates(const wxString& folder);
    bool ListParentFolder(const wxString& folder, wxString& parent);
    // Whether path lists as a folder; the listing is not completed with queries.
    bool RemoteFolderExists(const wxString& path);
    bool UploadLevel(const wxString& remoteFolder, const wxString& localFolder,
                     std::list<FileItem>& items, int depth);
    bool UploadFolder(FileItem& item, const wxString& remoteFolder, const wxString& localPath,
                      int depth);
    // The entry of the open local folder with the name's bytes, checked as a walk
    // checks what it finds, joins entries with its mark and children; else it fails
    // or is left out.
    void AddLocalEntry(int folderFd, const wxString& folderPath, const std::string& name,
                       const FileItem& entry, std::list<FileItem>& entries);
    // Through the pipeline the file joins pending, else it goes now.
    bool UploadFile(FileItem& item, const wxString& remoteFolder, const wxString& localPath,
                    std::vector<PendingPut>& pending);
    // The remote folder made (made set), or found there already.
    bool MakeRemoteFolder(const wxString& remotePath, wxString& failure, bool& made);
    // A folder the upload made takes its local folder's permission bits (mode, -1 for
    // none), and one whose time is kept takes it (time, 0 for none) once its content
    // is up, as copied files do; what the server does not take is said in the log and,
    // for a time no command sets, in the request's answer.
    void KeepFolder(const wxString& remotePath, int mode, std::time_t time);
    void TellUnkeptFolderFtp(const wxString& remotePath, int mode, std::time_t time);
    void PutPending(std::vector<PendingPut>& pending);
    void GetPending(std::vector<PendingGet>& pending);
    // oldName to newName inside folder; an empty folder is the current one. replace: an
    // entry of the new name may go.
    bool Rename(const wxString& folder, const wxString& oldName, const wxString& newName,
                bool replace);
    bool DeleteLevel(const wxString& remoteFolder, std::list<FileItem>& items, bool recursive,
                     int depth);
    bool DeleteFolder(FileItem& item, const wxString& folder, bool recursive, int depth);
    bool DownloadLevel(const DownloadRequest& request, const wxString& remoteFolder,
                       const wxString& localFolder, std::list<FileItem>& items, int depth);
    void DownloadFolder(const DownloadRequest& request, FileItem& item,
                        const wxString& remoteFolder, const wxString& localFolder, int depth);
    void ListLink(const DownloadRequest& request, FileItem& item, const wxString& remoteFolder,
                  const wxString& path);
    void DownloadFile(const DownloadRequest& request, FileItem& item, const wxString& remoteFolder,
                      const wxString& localFolder, std::vector<PendingGet>& pending);
    void CollectUntouched(const DownloadRequest& request, const wxString& level,
                          std::list<FileItem>::iterator from, std::list<FileItem>::iterator to);
    bool PlaceInCache(const DownloadRequest& request, const FileItem& item, wxString& cachePath);
    // The batch's answer once its walk is over.
    bool EndBatch(bool connected, const wxString& success);
    void PostUnfinishedItems();

    bool CreateHandle();
    void SetSessionOptions();
    void SetFtpOptions();
    void SetProxyOptions();
    void SetSshOptions(Credentials& credentials);
    void SetTlsOptions(Credentials& credentials);
    bool SetSecrets(Credentials& credentials);
    // The account's secret under key as the keyring (or this run) keeps it; empty for none.
    wxString StoredSecret(const char* key) const;
    bool Probe(const Credentials& credentials);
    void PostSetupEvent(bool success);
    wxString StartFolder() const;
    wxString BelowLoginFolder(const wxString& folder) const;

    // The reply of the last command, logged and captured.
    void TakeReplyLine(const wxString& line);
    void PostLog(int kind, const wxString& text);
    // The known-hosts rule for a server's key blob; false refuses it, with the
    // reason in hostKeyRefusal_.
    bool HostKeyVerdict(const std::string& blob);
    // The same for the batches' own session, with the account's pinned fingerprint.
    bool SessionHostKeyVerdict(const std::string& blob, std::string& why);
    // The pipeline of an SFTP batch, made at the first and kept; null where the batch
    // goes through libcurl. refused: the host key or the login was refused, the
    // connection is closed and the result text says why.
    SftpPipeline* BatchPipeline(bool& refused);
    SshSession::Outcome OpenSession(std::string& failure);
    // The bytes an SFTP request names path by, "/~/" read as the home folder.
    std::string SftpWirePath(const wxString& path) const;
    // The steps around one pipelined level of a batch: its first file named for the
    // progress, each unfinished job's outcome, the level's result text.
    void BeginPipelinedLevel(const wxString& name, const wxString& localPath,
                             const wxString& remotePath);
    void NoteUnfinishedJob(const wxString& path, const SftpOutcome& outcome,
                           const wxString& stopped);
    void EndPipelinedLevel(bool all, const wxString& success);
    void PostPipelineProgress(std::uint64_t done, std::uint64_t total);

    static size_t StaticHeaderFunction(char* data, size_t size, size_t count, void* object);
    static int StaticProgressFunction(void* object, curl_off_t downloadTotal,
                                      curl_off_t downloadNow, curl_off_t uploadTotal,
                                      curl_off_t uploadNow);
    static size_t StaticReadFunction(char* buffer, size_t size, size_t count, void* object);
    static size_t StaticWriteFunction(char* data, size_t size, size_t count, void* object);
    static int StaticLoggingFunction(CURL* handle, curl_infotype kind, char* data, size_t length,
                                     void* object);
    static int StaticSSHKeyFunction(CURL* handle, const curl_khkey* known, const curl_khkey* found,
                                    curl_khmatch match, void* object);

    size_t HeaderFunction(const char* data, size_t length);
    int ProgressFunction(double downloadTotal, double downloadNow, double uploadTotal,
                         double uploadNow);
    size_t ReadFunction(char* buffer, size_t length);
    size_t WriteFunction(const char* data, size_t length);
    void LoggingFunction(curl_infotype kind, const char* data, size_t length);

    char errorBuffer_[CURL_ERROR_SIZE + 1] = {};
    wxString featReply_;
    ProtocolPrompts* prompts_ = nullptr;
    NetConnectionSettings connection_;
    NetConnectionSource connectionSource_;
    wxString hostKeyRefusal_;
    std::string acceptedHostKey_;
    // The person accepted a new host key during the connection set-up under way.
    bool hostKeyAcceptedNow_ = false;
    // The login of the batches' own SSH session, its secrets as libcurl was given them.
    SshLogin sshLogin_;
    std::unique_ptr<SshSession> ssh_;
    std::unique_ptr<SftpPipeline> pipeline_;
    // Why the batches go through libcurl, once said; and the running batch's pipeline.
    wxString noPipeline_;
    SftpPipeline* batchPipeline_ = nullptr;
    ListingSink sink_;
    bool sizeAndDateAlways_ = false;
    // The batch running now: its failures, the folders it entered, and for a
    // download its local folder and the entries of every level.
    BatchOutcome batch_;
    // The running batch's server answered that it has no checksum command.
    bool noServerChecksum_ = false;
    wxString downloadBase_;
    std::list<FileItem> collected_;
    // SFTP: the home folder "pwd" named at the log-in, for paths under "/~/".
    wxString homeFolder_;
    // Set by a batch for the file it uploads: the time its copy takes (0: none), and over
    // SFTP its source's permission bits (-1: none), which a file it replaces takes too.
    std::time_t uploadTime_ = 0;
    int uploadMode_ = -1;
    // Set by a batch for the file it downloads: the server file's bits (-1: not listed).
    int downloadMode_ = -1;
    // In a batch: the bits of the files of each remote folder listed, by name.
    std::map<wxString, std::map<wxString, int>> listedModes_;
    // FTP, for the connection: the command that sets a file's time on this server, once
    // known. Unless FEAT names MFMT, the next upload tries each of the others.
    enum class TimeCommand : std::uint8_t
    {
        Unknown,
        TryOthers,
        Mfmt,
        SiteUtime,    // SITE UTIME mtime path
        SiteUtimeUtc, // SITE UTIME path atime mtime ctime UTC
        MdtmStamp,    // MDTM mtime path
        None
    };
    TimeCommand timeCommand_ = TimeCommand::Unknown;
    // Said once a connection: the log's line that the server keeps no times.
    bool timesMissingSaid_ = false;
    // The replies to the keeping commands of the last upload, in order.
    std::vector<wxString> keepReplies_;
    // FTP: the folder the server's PWD named right after the log-in.
    wxString loginFolder_;
};

} // namespace orv
