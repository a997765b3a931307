// The two file moves around rewriting an archive: the archive is moved aside under a
// backup name before the archive code rebuilds it at its old place, and moved back
// or deleted afterwards. Application-wide helpers; they keep no state.
//
// Backups are named by the archive's name, ".", "Bak", "." and its suffix, so
// data.zip gets data.Bak.zip and src.tar.gz src.Bak.tar.gz, beside the archive or
// in the merge backup folder.
#pragma once

#include <wx/string.h>

class zdConfig;

// The two settings of group "BackupSave" that shape a backup.
struct ArchiveBackupSettings
{
    wxString mergeBackupPath;    // "Merge backup path": when not empty, backups go there
    bool keepBackupCopy = false; // "Create a backup copy of Zip Archive"

    static ArchiveBackupSettings FromConfig(const zdConfig& config);
};

// The backup path of archivePath. Beside the archive an older backup is the
// archive's own one; in the merge backup folder, which archives from every folder
// share, a name that is taken gets the next free number (data.Bak1.zip, ...).
wxString ArchiveBackupPath(const wxString& archivePath, const ArchiveBackupSettings& settings);

// Moves the archive to its backup path. Beside the archive, with keepBackupCopy on,
// an older backup there is deleted first; with it off an older one makes the call
// fail. On success backupPath receives the path and moved is true; on failure
// backupPath is emptied, moved is false and the archive is untouched.
bool CreateZipBackUp(const wxString& archivePath, wxString& backupPath, bool& moved,
                     const ArchiveBackupSettings& settings);

// The same backup made as a copy: the archive stays where it is (the writer of a new
// archive replaces it only once the new one is complete). made is true on success.
bool CopyZipBackUp(const wxString& archivePath, wxString& backupPath, bool& made,
                   const ArchiveBackupSettings& settings);

// mode != 0: deletes source (true when a file was there and is gone). mode 0:
// copies source to destination without overwriting anything there, then deletes
// source; false, with source untouched, when the copy fails. An empty source is
// true and does nothing.
bool MoveArchive(int mode, const wxString& source, const wxString& destination);
