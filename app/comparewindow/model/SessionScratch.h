// One session's private scratch space: a new folder (mode 0700) below the run's
// private temporary folder, made on first use, that holds the folders the session's
// archives are unpacked into ("ZDUnzip1" to "ZDUnTar3", one per pane and kind) and
// the temporary files the session writes. No other session and no other run shares
// it, and removing it removes only what the session made there.
#pragma once

#include <wx/string.h>

enum class UnpackKind
{
    Zip,
    Rar,
    Tar
};

class SessionScratch
{
public:
    // runFolder: the run's private temporary folder (zdConfig::TempPath).
    explicit SessionScratch(const wxString& runFolder);
    ~SessionScratch();
    SessionScratch(const SessionScratch&) = delete;
    SessionScratch& operator=(const SessionScratch&) = delete;

    // The session's folder, made on the first call; empty when it cannot be made.
    wxString Folder();
    // The unpack folder of pane 1 to 3 for kind, made empty on the first call of the
    // session; empty for another pane or when it cannot be made.
    wxString UnpackFolder(int pane, UnpackKind kind);
    // A new empty file (mode 0600) in the session's folder, its name ending in ending;
    // empty on failure.
    wxString CreateTempFile(const wxString& ending = wxString());
    // Removes the session's folder with everything in it; true when nothing is left.
    bool Remove();
    // The session's folder holds what must outlive the run (changes not written): it
    // moves beside the run's folder, which goes when the run ends, and the session
    // forgets it (a later use makes a new one). Its path, empty when the session made
    // none; where it cannot move it stays where it is.
    wxString Keep();

private:
    wxString m_runFolder;
    wxString m_folder;
};
