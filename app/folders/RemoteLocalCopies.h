// The local copies of a session's remote folder sides, which a basic comparison fetches
// their files into: a private folder each in the run's temporary folder, made when a
// side first needs one and removed with its content when the side takes another path or
// the session ends. The owner's lock guards it.
#pragma once

#include <wx/string.h>

struct FolderRunSettings;

class RemoteLocalCopies
{
public:
    RemoteLocalCopies() = default;
    ~RemoteLocalCopies() { Delete(0, true); }
    RemoteLocalCopies(const RemoteLocalCopies&) = delete;
    RemoteLocalCopies& operator=(const RemoteLocalCopies&) = delete;

    // The folder of side (1-3), made when it has none; empty when none can be made.
    wxString Folder(int side);
    // A run's no-download mode from "AvoidDownload", and unless a basic comparison
    // judges by the listings, its remote sides' folders.
    void GiveTo(FolderRunSettings& run, bool avoidDownload);
    // Removes the copy of side, or of every side: true when each removal tried worked.
    bool Delete(int side, bool allSides);
    // The copies of sides a and b (1-3) change places with their sides.
    void Swap(int a, int b);

private:
    wxString m_folders[3];
};
