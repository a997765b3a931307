// Remote files whose server is a local folder: every address names a path below it.
// For the job's edge cases (a refused name, a stop); the servers themselves are tested
// elsewhere. Calls are counted, and names listed in refuse fail as a read-only server
// folder would.
#pragma once

#include "Config/NativePath.h"
#include "Net/manager/RemoteFiles.h"
#include "support/ProgramOutput.h"

#include <atomic>
#include <set>
#include <string>
#include <sys/stat.h>

// Stands in for a server by running cp, mkdir and rm on the folder. These commands go through Run,
// which counts them and asks for a stop first; Stat and List look at the folder directly and are
// not counted.
class ServedFolderFiles : public orv::RemoteFiles
{
public:
    explicit ServedFolderFiles(std::string root) : m_root(std::move(root)) {}

    // Holds bare names, not paths, so an entry applies in whichever folder the name turns up.
    // UploadItems and DeleteItems consult it.
    std::set<wxString> refuse; // names whose upload or deletion the server refuses
    // Atomic so that a test can read it while another thread is using the object.
    std::atomic<int> calls{0};

    bool Resolve(const wxString& url, orv::RemoteAddress& address) override
    {
        address = {"served", url.AfterFirst('/').AfterFirst('/').AfterFirst('/')};
        return true;
    }
    bool Download(const orv::RemoteAddress& file, const wxString& localPath, wxString& error,
                  const orv::RemoteStop& stop) override
    {
        // -p keeps the modification time, so the local copy carries the server file's time. Upload
        // does without it, and a new server file gets the time of the upload.
        return Run({"cp", "-p", Here(file.path), Bytes(localPath)}, error, stop);
    }
    bool Upload(const wxString& localPath, const orv::RemoteAddress& file, wxString& error,
                const orv::RemoteStop& stop) override
    {
        return Run({"cp", Bytes(localPath), Here(file.path)}, error, stop);
    }
    bool Stat(const orv::RemoteAddress& entry, orv::FileItem& item, wxString& error,
              const orv::RemoteStop&) override
    {
        struct stat info;
        // lstat describes a link itself, so a link whose target is gone still counts as there.
        if (::lstat(Here(entry.path).c_str(), &info) != 0) {
            error = "not there";
            return false;
        }
        item.name = entry.path.AfterLast('/');
        item.size = info.st_size;
        return true;
    }
    bool List(const orv::RemoteAddress& folder, const orv::RemoteListingRequest&,
              orv::FileItemList& items, wxString& error, const orv::RemoteStop& stop) override
    {
        // -A includes hidden names but not "." and "..", and -1 puts one name on a line.
        const std::string names = ProgramOutput({"ls", "-A1", Here(folder.path)});
        if (names == "<failed>" || (stop && stop())) {
            error = "cannot list";
            return false;
        }
        size_t from = 0;
        // Each newline ends a name, so "a\nb\n" gives two items. An empty folder prints nothing
        // and is a successful listing with no items.
        for (size_t end; (end = names.find('\n', from)) != std::string::npos; from = end + 1) {
            orv::FileItem item;
            item.name = FromNativeBytes(names.substr(from, end - from));
            // Described as a server's listing describes an entry, to the second.
            struct stat info;
            // An entry that vanished since ls ran is still listed, with its name only.
            if (::lstat((Here(folder.path) + "/" + names.substr(from, end - from)).c_str(),
                        &info) == 0) {
                item.type = S_ISDIR(info.st_mode)   ? orv::FileItemTypeDirectory
                            : S_ISLNK(info.st_mode) ? orv::FileItemTypeLink
                                                    : orv::FileItemTypeFile;
                item.size = info.st_size;
                item.date = wxDateTime(static_cast<time_t>(info.st_mtime));
            }
            items.push_back(item);
        }
        return true;
    }
    // A folder the folder merge queued goes with its children.
    bool UploadItems(const wxString& localFolder, const orv::RemoteAddress& folder,
                     const orv::FileItemList& items, wxString& error,
                     const orv::RemoteStop& stop) override
    {
        // A refused item does not end the loop: the others are still tried, and error gets a line
        // for each one that failed.
        bool all = true;
        for (const orv::FileItem& item : items) {
            // With an empty folder path this gives "/name"; the double slash Here then makes still
            // leads to the same file.
            const orv::RemoteAddress at{folder.accountId, folder.path + "/" + item.name};
            const wxString local = localFolder + "/" + item.name;
            wxString why;
            // The refusal is tested first, so a refused item runs no command and does not add to
            // calls.
            const bool sent =
                !refuse.count(item.name) &&
                (orv::IsTypeDir(item.type) ? Run({"mkdir", "-p", Here(at.path)}, why, stop)
                                           : Run({"cp", Bytes(local), Here(at.path)}, why, stop));
            if (!sent)
                error += item.name + ": refused\n";
            // The children need their folder to exist, so they follow it, and only while nothing
            // in this call has failed. The recursion adds its messages to the same error text.
            all = all && sent &&
                  (!item.mergeMark || UploadItems(local, at, item.children, error, stop));
        }
        return all;
    }
    bool DeleteItems(const orv::RemoteAddress&, const orv::FileItemList& items, wxString& error,
                     const orv::RemoteStop& stop) override
    {
        bool all = true;
        for (const orv::FileItem& item : items) {
            wxString why;
            // Goes by the item's own remotePath, which must be filled in: an empty one means the
            // root folder itself. With -f, an entry that is already gone counts as deleted.
            const bool gone =
                !refuse.count(item.name) && Run({"rm", "-rf", Here(item.remotePath)}, why, stop);
            if (!gone)
                error += item.name + ": refused\n";
            all = all && gone;
        }
        return all;
    }
    int Features(const wxString&, wxString&, const orv::RemoteStop&) override { return 0; }

private:
    static std::string Bytes(const wxString& path) { return NativeBytes(path.ToStdWstring()); }
    std::string Here(const wxString& path) const
    {
        return path.empty() ? m_root : m_root + "/" + Bytes(path);
    }
    bool Run(std::vector<std::string> args, wxString& error, const orv::RemoteStop& stop)
    {
        // Counted before the stop is asked, so a stopped call counts as well.
        ++calls;
        // Asked once, before the command starts; a running command is not interrupted. An empty
        // stop means there is nobody to ask.
        if (stop && stop()) {
            error = "Stopped";
            return false;
        }
        if (ProgramOutput(std::move(args)) == "<failed>") {
            error = "failed";
            return false;
        }
        return true;
    }
    std::string m_root;
};
