// A search folder on a server: listed through the remote files in one request, its
// files kept by the same rules the local walk keeps local ones (name patterns,
// excluded and hidden folders, the ignore options), each file once however many
// search folders reach it. A file's path is the folder's address followed by the
// file's path below it, "%", "#" and "?" escaped.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "duplicates/DuplicateFilters.h"
#include "duplicates/DuplicateWalk.h"
#include "duplicates/ScanControl.h"
#include "duplicates/zdxDuplicateCriteria.h"

#include <set>
#include <utility>

// The entry's path below the listed folder ("sub/a.txt"); the entry's own name when
// the server named it outside that folder.
wxString RemoteEntryRelativePath(const wxString& folderPath, const orv::FileItem& item);

class RemoteSearchFolder
{
public:
    // remote may be null: every remote search folder is then refused with the reason.
    RemoteSearchFolder(orv::RemoteFiles* remote, const zdxDuplicateCriteria& criteria,
                       const DuplicateFilters& filters, ScanControl& control);

    // Adds the folder's files to result; a folder that cannot be reached or listed
    // goes to result.refusedFolders.
    void Take(const wxString& url, bool recurse, WalkResult& result);

private:
    bool FolderPasses(const wxString& root, const wxString& relative) const;
    bool FilePasses(const wxString& url, const orv::FileItem& item) const;

    orv::RemoteFiles* m_remote;
    const zdxDuplicateCriteria& m_criteria;
    const DuplicateFilters& m_filters;
    ScanControl& m_control;
    std::set<std::pair<wxString, wxString>> m_seen; // account and server path of each file taken
};
