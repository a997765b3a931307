// A folder job's side on a server, reached through the program's remote files. The
// download folder is a new private folder of this side alone, removed with it.
#pragma once

#include "FolderSynchronization/RemoteSyncSide.h"
#include "Net/manager/RemoteFiles.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

class RemoteFilesSyncSide : public RemoteSyncSide
{
public:
    // The side of the server address url (the session's side path); null with why when
    // no account serves it or no download folder can be made.
    static std::shared_ptr<RemoteFilesSyncSide> Make(std::shared_ptr<orv::RemoteFiles> files,
                                                     const wxString& url, wxString& why);
    // The same for the server folder already resolved.
    static std::shared_ptr<RemoteFilesSyncSide> Make(std::shared_ptr<orv::RemoteFiles> files,
                                                     const orv::RemoteAddress& folder,
                                                     const wxString& url, wxString& why);
    RemoteFilesSyncSide(std::shared_ptr<orv::RemoteFiles> files, const orv::RemoteAddress& folder,
                        const wxString& url, const wxString& downloadFolder);
    ~RemoteFilesSyncSide() override;
    RemoteFilesSyncSide(const RemoteFilesSyncSide&) = delete;
    RemoteFilesSyncSide& operator=(const RemoteFilesSyncSide&) = delete;

    wxString DownloadFolder() const override { return m_download; }
    wxString Address() const override { return m_url; }
    bool Fetch(const RemoteItem& item, wxString& error, const Stop& stop) override;
    bool Apply(const std::list<RemoteItem>& items, bool upload,
               std::vector<RemoteItemResult>& results, wxString& error, const Stop& stop) override;
    bool Look(const wxString& path, std::map<wxString, zdPlatform::ItemFacts>& entries,
              wxString& error, const Stop& stop) override;
    bool Folder(const wxString& path, ServerFolder& folder, wxString& error,
                const Stop& stop) override;
    bool File(const wxString& path, ServerFolder& file, wxString& error, const Stop& stop) override;
    void Hold(const std::list<RemoteItem>& items) override;
    std::set<wxString> Waiting() const override;
    bool Deleted(const wxString& path) const override;
    void KeepBack(const wxString& path, const ComparedTarget& compared) override;
    void Release(const wxString& path) override;
    std::vector<wxString> Notices() const override;

private:
    orv::RemoteAddress At(const wxString& path) const;
    // An item still to be uploaded: its result and whether it is a folder.
    struct Pending
    {
        RemoteItemResult* result;
        bool folder;
        bool keepTime;
    };
    // The batch entry of the item at path; a folder whose time is kept is dated.
    orv::FileItem Entry(const wxString& path, bool folder, bool keepTime = false) const;
    // The items as entries of the side's folder, each folder holding what goes in it.
    orv::FileItemList Tree(const std::vector<Pending>& pending) const;
    // Uploads the entries, all of the folder parent, together, then one by one when
    // that failed.
    void UploadEach(const wxString& parent, std::vector<Pending>& entries, const Stop& stop);
    // Each folder made before what it holds, each folder's files together.
    void UploadByFolder(std::vector<Pending>& pending, const Stop& stop);
    // Fails each kept copy among the items whose server entry is still not as compared
    // (its folder listed afresh); the others are no longer kept.
    void RefuseKept(const std::list<RemoteItem>& items, std::vector<RemoteItemResult>& results,
                    const Stop& stop);
    void Upload(const std::list<RemoteItem>& items, std::vector<RemoteItemResult>& results,
                const Stop& stop);
    void Delete(const std::list<RemoteItem>& items, std::vector<RemoteItemResult>& results,
                const Stop& stop);
    // After a failed batch deletion: done for each item its folder's listing lacks.
    void CheckDeleted(std::vector<RemoteItemResult>& results, const wxString& why,
                      const Stop& stop);
    // The entry at path of the kind (ZD_KIND_FOLDER or ZD_KIND_FILE) as its folder's
    // listing gives it.
    bool Listed(const wxString& path, uint8_t kind, ServerFolder& entry, wxString& error,
                const Stop& stop);

    std::shared_ptr<orv::RemoteFiles> m_files;
    orv::RemoteAddress m_folder;
    wxString m_url;
    wxString m_download;
    mutable std::mutex m_lock; // guards m_waiting, m_deleted and m_kept
    std::set<wxString> m_waiting;
    std::set<wxString> m_deleted;
    std::map<wxString, ComparedTarget> m_kept;
};
