// The merge backups of one compare session: before an accept-all replaces a pane's
// lines, the file on disk is copied beside itself with ".z1m" appended.
//
// A backup is created new (never over an existing file, never through a link) with
// the permission bits of the original, and the session remembers which backups it
// made (by device and inode), so that only those are ever replaced or deleted. User-
// interface thread only.
#pragma once

#include <wx/string.h>

#include <sys/types.h>
#include <vector>

class MergeBackups
{
public:
    static wxString BackupPath(const wxString& path) { return path + wxS(".z1m"); }

    // Copies path to its backup. A backup this session made before is replaced; a
    // file of that name that this session did not make is left alone and the call
    // fails. False leaves nothing new behind.
    bool Create(const wxString& path);
    // Deletes the backup of path when this session made it; true when it did.
    bool DeleteOwn(const wxString& path);
    // The backup of path is one this session made and still there.
    bool IsOwn(const wxString& path) const;

private:
    struct Made
    {
        wxString path;
        dev_t device;
        ino_t inode;
    };
    std::vector<Made>::const_iterator Find(const wxString& backup) const;
    bool RemoveIfOwn(const wxString& backup);

    std::vector<Made> m_made;
};
