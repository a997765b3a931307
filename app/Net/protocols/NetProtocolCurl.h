// The file-based protocols over one libcurl easy handle. The handle is made by
// the first operation and kept, so libcurl keeps the server connection open
// between operations; CloseStart ends it. Every operation runs one blocking
// request on the owning worker's thread and answers true exactly when libcurl
// did; its message is the result text.
#pragma once

#include "Net/protocols/NetConnectionSettings.h"
#include "Net/protocols/NetProtocolFileBased.h"

#include <wx/file.h>

#include <curl/curl.h>

#include <cstdint>

namespace orv {

class ProtocolPrompts;

class NetProtocolCurl : public NetProtocolFileBased
{
public:
    NetProtocolCurl(const std::map<wxString, wxString>& settings, wxEvtHandler* handler);
    ~NetProtocolCurl() override = 0;

    // Neither is owned; both must outlive the object. Without prompts a missing
    // password stays empty and a host key seen for the first time is refused.
    void SetPrompts(ProtocolPrompts* prompts) { prompts_ = prompts; }
    // Takes effect at the next connection.
    void SetConnectionSettings(const NetConnectionSettings& settings);

    bool ConnectStart(const wxString& startPath) override;
    bool CloseStart() override;
    bool StatusStart() override;
    bool DoConnectionSetup(bool force) override;
    wxString GetErrorBuffer() override;

    bool CheckFeaturesStart() override;
    bool FolderDownloadStart(const wxString& remoteFolder, wxString localFolder) override;
    bool FolderUploadStart(const wxString& remoteFolder, wxString localFolder) override;
    using NetProtocolFileBased::FileDownloadStart;
    bool FileDownloadStart(const wxString& remoteFolder, const wxString& name, wxString localPath,
                           wxDateTime* fileDate) override;
    virtual bool FileDownloadStart(const wxString& remotePath, wxString localPath,
                                   wxDateTime* fileDate);
    using NetProtocolFileBased::FileRemoteCRCStart;
    int FileRemoteCRCStart(const wxString& remoteFolder, const wxString& name, int mode,
                           int algorithm) override;
    virtual int FileRemoteCRCStart(const wxString& remotePath, int mode, int algorithm,
                                   const wxString& name);
    bool FileUploadStart(const wxString& remotePath, const wxString& localPath) override;
    bool FileDeleteStart(const wxString& remotePath) override;
    bool FileCreateStart(const wxString& name) override;
    bool FolderDeleteStart(const wxString& name) override;
    bool FolderCreateStart(const wxString& name) override;
    bool RenameStart(const wxString& oldName, const wxString& newName) override;
    bool ChangePermissionsStart(const wxString& remotePath,
                                const NET_PERMISSIONS& permissions) override;
    bool ListStart(const wxString& folder, const wxString& subfolder, const wxString& filter,
                   bool useInitialFolder) override;
    bool ListStart(const wxString& path, const wxString& filter, bool useInitialFolder) override;
    bool ListCRCStart(const wxString& folder, int mode, int& algorithm) override;
    bool LinkOpenStart(const wxString& remoteFolder, const wxString& linkName, wxString localPath,
                       bool onlyCheck) override;
    bool BatchUploadStart(const wxString& remoteFolder, const wxString& localFolder,
                          std::list<FileItem>& items) override;
    bool BatchDownloadStart(const wxString& remoteFolder, const wxString& localFolder,
                            std::list<FileItem>& items, std::uint64_t flags, bool recursive,
                            const wxArrayString& includeMasks, const wxArrayString& excludeMasks,
                            int checksumKind) override;
    bool BatchDeleteStart(const wxString& remoteFolder, std::list<FileItem>& items,
                          bool recursive) override;

    // FTP and FTPS only (SFTP answers false and sends nothing). notSupported
    // becomes true when the server does not know the command.
    bool GetSize(const wxString& path, std::int64_t& size, bool& notSupported);
    // The server's time is UTC; date receives it as a point in time.
    bool GetDateTime(const wxString& path, wxDateTime& date, bool& notSupported);
    // FileItemTypeLinkDirectory, FileItemTypeLinkFile, or FileItemTypeLink when
    // the server cannot be reached.
    int GetLinkType(const wxString& folder, const wxString& name);

    // A line of the program's own, logged with the next logged output.
    void AddToLog(const wxString& text);

    int GetLastCurlCode() const { return lastCode_; }

private:
    CURL* handle_ = nullptr;
    int lastCode_ = 0;
    bool firstLine_ = true;
    bool capturePwd_ = false;
    bool captureFeat_ = false;
    bool featureProbe_ = false;
    bool captureChecksum_ = false;
    bool captureSize_ = false;
    bool captureMdtm_ = false;
    curl_slist* quoteList_ = nullptr;
    wxString pendingText_;
    wxString logCarry_;
    wxString logText_;
    wxFile localFile_;
    double lastProgressAmount_ = 0;
    double lastProgressTotal_ = 0;
    char errorBuffer_[CURL_ERROR_SIZE + 1] = {};
    bool progressPosted_ = false;
    int downloadDepth_ = 0;
    wxString baseLocalFolder_;
    wxString featReply_;
    ProtocolPrompts* prompts_ = nullptr;
    NetConnectionSettings connection_;
};

} // namespace orv
