// What the sessions need of the remote files: download, upload, list, delete and ask
// a server's checksum commands, each call waiting until the server answered. The
// program's implementation queues the request on the remote-files manager and wakes
// the caller when the answer arrives; on the interface thread it goes on handling
// events while it waits, so a window may call it too. A request whose stop function
// turns true is aborted and answers false ("Stopped"). Any thread.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

// True when the caller wants the request given up; called now and then while it waits.
using RemoteStop = std::function<bool()>;

// A remote address split into the account that serves it and the path on its server.
struct RemoteAddress
{
    wxString accountId;
    wxString path; // "/" separated, as the server names it
};

// One file of a download batch: the server's file and the local file it becomes.
struct RemoteFileFetch
{
    wxString remotePath; // on the batch's account's server
    wxString localPath;  // written only once whole; not made when the download failed
    uint64_t size = 0;   // as listed
    // With a checksum command (a RemoteFeature bit) nothing is transferred: done says
    // the server's checksum of the file came into checksum.
    int checksumKind = 0;
    bool done = false;
    wxString checksum;
    wxString error; // why not, when not done
};

struct RemoteListingRequest
{
    bool recursive = true;
    // Each file's checksum as the server computes it (checksumKind: one of the feature
    // bits below), into its FileItem::checksum; files of 0 bytes are not asked.
    bool checksums = false;
    int checksumKind = 0;
    // Name patterns; an empty list leaves the entries alone.
    wxArrayString include;
    wxArrayString exclude;
    // When given, set to the number of lines of the folder's own listing that no grammar
    // could read; a sub-folder's count is its entry's unreadLines.
    std::size_t* unreadLines = nullptr;
};

// The checksum commands a server announces, as Features answers them.
enum : int
{
    RemoteFeatureXCRC = 1,
    RemoteFeatureXMD5 = 2,
    RemoteFeatureXSHA1 = 4,
    RemoteFeatureXSHA256 = 8
};

class RemoteFiles
{
public:
    virtual ~RemoteFiles() = default;

    // The account serving url ("ftp://", "ftps://", "sftp://", "FTP::" and "ORVNET::"
    // forms) and the path on its server; false when no account serves it.
    virtual bool Resolve(const wxString& url, RemoteAddress& address) = 0;
    // The address as a person reads and types it (WrittenRemoteAddress); the plain form
    // knows no accounts, so a library form's URL names no user.
    virtual wxString WrittenAddress(const wxString& address);

    // Fetches the remote file into localPath (replaced whole, or left as it was when
    // the download failed).
    virtual bool Download(const RemoteAddress& file, const wxString& localPath, wxString& error,
                          const RemoteStop& stop) = 0;
    // Fetches files of one account (all with one checksumKind), many at once where the
    // protocol lets it, each marked done or given its reason; false when one was not
    // done. The plain form downloads them one after another and asks no checksum.
    virtual bool DownloadFiles(const wxString& accountId, std::vector<RemoteFileFetch>& files,
                               const RemoteStop& stop);
    // Sends localPath to the remote file; the server's old file stays where the
    // protocol lets the upload go to a temporary name first.
    virtual bool Upload(const wxString& localPath, const RemoteAddress& file, wxString& error,
                        const RemoteStop& stop) = 0;
    // The entry of one remote file or folder (size, date, type); false when it is not
    // there or could not be listed (error says which).
    virtual bool Stat(const RemoteAddress& entry, FileItem& item, wxString& error,
                      const RemoteStop& stop) = 0;
    // Every entry below the folder, folders included, each with its remotePath and
    // remoteFolder; sub-folders' entries too when the request is recursive.
    virtual bool List(const RemoteAddress& folder, const RemoteListingRequest& request,
                      FileItemList& items, wxString& error, const RemoteStop& stop) = 0;
    // Uploads the items (their localPath below localFolder) into the remote folder,
    // or deletes them there; false when one failed, error naming the failures.
    virtual bool UploadItems(const wxString& localFolder, const RemoteAddress& folder,
                             const FileItemList& items, wxString& error,
                             const RemoteStop& stop) = 0;
    virtual bool DeleteItems(const RemoteAddress& folder, const FileItemList& items,
                             wxString& error, const RemoteStop& stop) = 0;
    // What the account's server said during the run although its uploads did their work
    // (that it cannot keep the files' times), each once; for the result of a copy.
    virtual std::vector<wxString> Notices(const wxString& accountId);
    // Gives the remote entry the path toPath on the same server. Protocols differ on a
    // toPath that exists already (FTP servers replace it): callers check first. Remote
    // files that cannot rename answer false, error saying so.
    virtual bool Rename(const RemoteAddress& entry, const wxString& toPath, wxString& error,
                        const RemoteStop& stop);
    // The checksum commands of the account's server (RemoteFeature bits); 0 when it
    // announces none or could not be asked.
    virtual int Features(const wxString& accountId, wxString& error, const RemoteStop& stop) = 0;

    // Before a comparison, each side (address, account slot) whose slot is empty gets
    // the account that serves its address; when several do, the user chooses, once per
    // server for all the sides (AccountLookup.h). A slot stays empty when no account
    // serves it or nobody can be asked. False when the user cancelled the choice.
    // Interface thread.
    using AccountSides = std::vector<std::pair<wxString, wxString*>>;
    virtual bool ChooseAccounts(const AccountSides& sides) { return true; }
};

// The program's remote files while its main window's manager lives; null before and
// after (the caller then says remote files cannot be reached).
std::shared_ptr<RemoteFiles> ProgramRemoteFiles();
void SetProgramRemoteFiles(std::shared_ptr<RemoteFiles> files);
// The address as the program's remote files write it for a person, also while there
// are none.
wxString WrittenProgramAddress(const wxString& address);

} // namespace orv
