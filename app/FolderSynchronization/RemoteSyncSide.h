// What a folder job needs of a side on a server. The job works in a private local
// download folder standing for the server folder: a remote source is fetched into it
// before its copy, a copy to the side lands in it and is then uploaded, and a
// deletion goes to the server. Nothing on the server counts as done before the
// server answered. Worker thread of the job's run.
#pragma once

#include "platform/ConfinedItems.h"

#include <functional>
#include <list>
#include <map>
#include <set>
#include <tuple>
#include <vector>
#include <wx/string.h>

struct RemoteItem
{
    wxString account;
    wxString path; // below the side's server folder, "/" separated
    bool folder = false;
    // A folder the copies made or filled: once its content is up it takes the time of
    // its copy in the download folder, which stands for its source's.
    bool keepTime = false;
};

// A server folder as the listing of the folder holding it gives it.
struct ServerFolder
{
    int64_t mtimeMs = 0; // 0: not given
    unsigned mode = 0;   // permission bits; 0: not given
};

// How one item of an Apply ended.
struct RemoteItemResult
{
    wxString path;
    bool done = false;
    wxString error; // why, when not done
};

// What a comparison saw at a copy's target on the server: the entry, or nothing there.
struct ComparedTarget
{
    bool replaces = false;
    zdPlatform::ItemFacts seen;
};

class RemoteSyncSide
{
public:
    using Stop = std::function<bool()>;
    virtual ~RemoteSyncSide() = default;
    // The local folder standing for the server folder in the job.
    virtual wxString DownloadFolder() const = 0;
    // The server folder as the user knows it, said in questions and errors.
    virtual wxString Address() const = 0;
    // Fetches the item into the download folder at its path (a folder is made there),
    // whole or not at all; false with the reason.
    virtual bool Fetch(const RemoteItem& item, wxString& error, const Stop& stop) = 0;
    // Uploads (upload true) the items from the download folder, or deletes them on the
    // server. results holds one entry per item; false when one was not done, error
    // naming each that failed.
    virtual bool Apply(const std::list<RemoteItem>& items, bool upload,
                       std::vector<RemoteItemResult>& results, wxString& error,
                       const Stop& stop) = 0;
    // The entries of the server folder at path (below the side's folder, "" for the
    // folder itself) as its listing gives them now, by name: kind, size and time at the
    // listing's grain. False with the reason when the folder could not be listed.
    virtual bool Look(const wxString& path, std::map<wxString, zdPlatform::ItemFacts>& entries,
                      wxString& error, const Stop& stop) = 0;
    // The server folder at path (below the side's folder, never the folder itself);
    // false when it could not be listed or is not there.
    virtual bool Folder(const wxString& path, ServerFolder& folder, wxString& error,
                        const Stop& stop)
    {
        return false;
    }
    // The server file at path (below the side's folder) likewise.
    virtual bool File(const wxString& path, ServerFolder& file, wxString& error, const Stop& stop)
    {
        return false;
    }
    // The merged-files list: items a folder merge placed in the download folder, sent or
    // not (the run may have stopped first), and uploads the server did not take; the
    // upload dialog offers them ticked, and an upload of one takes it off. Any thread.
    virtual void Hold(const std::list<RemoteItem>& items) = 0;
    virtual std::set<wxString> Waiting() const = 0;
    // Whether an Apply deleted path (below the side's server folder) or a folder holding
    // it from the server. Any thread.
    virtual bool Deleted(const wxString& path) const = 0;
    // A copy at path in the download folder kept back because the server's entry is no
    // longer what the comparison saw: a later upload of it goes only while the server's
    // entry is again as compared, and fails as kept otherwise. Any thread.
    virtual void KeepBack(const wxString& path, const ComparedTarget& compared) = 0;
    // The copy at path is checked afresh: no longer held back.
    virtual void Release(const wxString& path) = 0;
    // What the server said of its uploads that a copy's result must say although they
    // were done (that it cannot keep the files' times), each once.
    virtual std::vector<wxString> Notices() const { return {}; }
};

// What a long list holds (account, path, kind), so that it need not be searched.
using RemoteItemKeys = std::set<std::tuple<wxString, wxString, bool>>;

// Appends item unless the list holds it already (same account, path and kind); keys,
// when given, holds the list's items and is searched instead.
void AddFTPItemToList(std::list<RemoteItem>& list, const RemoteItem& item,
                      RemoteItemKeys* keys = nullptr);

// Queues path (a copy placed on the side) with each folder on its way first.
void AddFTPItemWithFolders(std::list<RemoteItem>& list, const wxString& account,
                           const wxString& path, bool folder, RemoteItemKeys* keys = nullptr);

// The remote path of localPath, a file in the side's download folder: the part below
// that folder, which must be a whole-component prefix. False (nothing made) otherwise.
bool GetFTPRemoteDirName(const wxString& downloadFolder, const wxString& localPath,
                         wxString& remotePath);

// The folder holding path (below the side's server folder), "" at the top.
wxString RemoteParentPath(const wxString& path);

// True when path is a relative "/" separated path whose every component is a plain
// name: no empty, "." or ".." component, so it stays below the folder it is joined to.
bool IsConfinedRemotePath(const wxString& path);
