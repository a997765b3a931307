// The file-based protocols' interface: every file, folder, listing, checksum and
// batch operation with a default answer of false, and the state of the running
// operation that the progress events report.
#pragma once

#include "Net/accounts/AccountFTP.h"
#include "Net/events/NetCommand.h"
#include "Net/events/NetPermissions.h"
#include "Net/forms/FileItem.h"
#include "Net/protocols/NetProtocol.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>

#include <cstdint>
#include <list>
#include <utility>

namespace orv {

class NetEventData;

class NetProtocolFileBased : public NetProtocol
{
public:
    NetProtocolFileBased(const AccountSettings& settings, wxEvtHandler* handler);
    ~NetProtocolFileBased() override = 0;

    bool ConnectStart(const wxString& startPath) override;
    bool CloseStart() override;
    bool StatusStart() override;
    // None when the account is not an FTP-style one.
    AccountFTP* GetAccount() override;

    virtual bool CheckFeaturesStart();
    virtual bool FolderDownloadStart(const wxString& remoteFolder, wxString localFolder);
    virtual bool FolderUploadStart(const wxString& remoteFolder, wxString localFolder);
    virtual bool FileDownloadStart(const wxString& remoteFolder, const wxString& name,
                                   wxString localPath, wxDateTime* fileDate);
    virtual bool FileDownloadStart(const wxString& remotePath, const wxString& localPath,
                                   wxDateTime* fileDate);
    // Both answer the algorithm used, 0 on failure; the checksum is in the reply text.
    virtual int FileRemoteCRCStart(const wxString& remoteFolder, const wxString& name, int mode,
                                   int algorithm);
    virtual int FileRemoteCRCStart(const wxString& remotePath, int mode, int algorithm);
    virtual bool FileUploadStart(const wxString& remotePath, const wxString& localPath);
    virtual bool FileDeleteStart(const wxString& remotePath);
    virtual bool FileCreateStart(const wxString& name);
    virtual bool FolderDeleteStart(const wxString& name);
    virtual bool FolderCreateStart(const wxString& name);
    virtual bool RenameStart(const wxString& oldName, const wxString& newName);
    // The two names inside folder, whatever folder the connection is in.
    virtual bool RenameInFolderStart(const wxString& folder, const wxString& oldName,
                                     const wxString& newName);
    // A rename that may replace the entry of the new name (folder empty: the current one).
    virtual bool RenameReplacingStart(const wxString& folder, const wxString& oldName,
                                      const wxString& newName);
    virtual bool ChangePermissionsStart(const wxString& remotePath,
                                        const NET_PERMISSIONS& permissions);
    virtual bool ListStart(const wxString& folder, const wxString& subfolder,
                           const wxString& filter, bool useInitialFolder);
    virtual bool ListStart(const wxString& path, const wxString& filter, bool useInitialFolder);
    virtual bool ListCRCStart(const wxString& folder, int mode, int& algorithm);
    virtual bool LinkOpenStart(const wxString& remoteFolder, const wxString& linkName,
                               wxString localPath, bool onlyCheck);
    virtual bool BatchUploadStart(const wxString& remoteFolder, const wxString& localFolder,
                                  std::list<FileItem>& items);
    virtual bool BatchDownloadStart(const wxString& remoteFolder, const wxString& localFolder,
                                    std::list<FileItem>& items, std::uint64_t flags, bool recursive,
                                    const wxArrayString& includeMasks,
                                    const wxArrayString& excludeMasks, int checksumKind);
    virtual bool BatchDeleteStart(const wxString& remoteFolder, std::list<FileItem>& items,
                                  bool recursive);
    virtual wxString GetErrorBuffer() = 0;

    // Filled by the listing operations.
    const std::list<FileItem>& GetListing() const { return listing_; }
    std::list<FileItem>& GetListing() { return listing_; }
    const wxString& GetCurrentRemoteFolder() const { return remoteFolder_; }
    const wxArrayString& GetFeatures() const { return features_; }
    // The reply of the last checksum request.
    const wxString& GetReplyText() const { return replyText_; }
    FileItemType GetLinkTypeFound() const { return linkType_; }
    // The lines of the last listing that no grammar could read.
    std::size_t GetUnreadLines() const { return unreadLines_; }
    // The running (or last) operation's paths, URL and item name.
    const wxString& GetRemotePath() const { return remotePath_; }
    const wxString& GetLocalPath() const { return localPath_; }
    const wxString& GetURL() const { return url_; }
    const wxString& GetItemName() const { return itemName_; }
    // What the user should hear of the operation although it did its work (empty: nothing);
    // handed to its answer once.
    wxString TakeNotice() { return std::exchange(notice_, wxString()); }

protected:
    void SetNotice(const wxString& notice) { notice_ = notice; }
    // A further notice beside one already set, once.
    void AddNotice(const wxString& notice);
    // Progress events 13022 and 13023 of the running operation.
    void PostProgressBeginEvent();
    void PostProgressEndEvent(bool success);
    // A payload naming the running operation: account, command identity, paths, and
    // where the item is as ShownLocation says it.
    NetEventData* NewProgressPayload();
    // Where the transfer list says the running operation's item is; its URL unless the
    // protocol can say better.
    virtual wxString ShownLocation() { return url_; }
    // Every account record is an AccountFTP (AccountFactory makes no other).
    const AccountFTP& Ftp() const { return dynamic_cast<const AccountFTP&>(AccountRecord()); }

    std::list<FileItem> listing_;
    std::size_t unreadLines_ = 0;
    // What the running (or last) transfer moved: its end event says it, as its progress
    // events, thinned out, may not have.
    double transferredBytes_ = 0;
    wxString remoteFolder_;
    wxString remotePath_;
    wxString localPath_;
    wxString url_;
    wxString itemName_;
    wxString renameFrom_;
    NetCommand commandCode_ = NetCommandNone; // the running operation's; none between them
    FileItemType linkType_ = FileItemTypeFile;
    wxString replyText_;
    wxString sizeReply_;
    wxString dateReply_;
    wxArrayString features_;

private:
    wxString notice_;
};

} // namespace orv
