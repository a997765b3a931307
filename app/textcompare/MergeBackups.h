// The merge backups of one compare session: before an accept-all replaces a pane's
// lines, the file on disk is copied beside itself with ".z1m" appended.
//
// A backup replaces a file of its name whole or not at all (a link of that name is
// replaced, never followed) and takes the permission bits of the original; the
// session remembers which backups it made (by device and inode), so that only those
// are ever deleted. User-interface thread only.
#pragma once

#include <wx/string.h>

#include <sys/types.h>
#include <vector>

class MergeBackups
{
public:
    static wxString BackupPath(const wxString& path) { return path + wxS(".z1m"); }

    // Copies path to its backup, in place of any file of that name, also one an earlier
    // run left. False leaves what had the name as it was and nothing new behind.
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
