// The ".bak" copy of a file made before a saved file replaces it, in the backup
// folder of the settings when one is set and exists, else beside the file.
#pragma once

#include <wx/string.h>

struct stBackupSettings
{
    bool enabled = true; // "Create a backup copy of file"
    wxString folder;     // "Merge backup path"; empty: beside the file
};

// The backup's name for a file.
wxString BackupName(const wxString& path, const stBackupSettings& settings);

// 1 when no backup is wanted or one was made; 0 when the file does not exist or no
// copy could be made (the user is told of the latter). A symbolic link under the
// backup's name is never written through: the next free name takes the copy.
int CreateBackUp(const wxString& path, const stBackupSettings& settings);
