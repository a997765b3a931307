// The settings of the session's current folder mode, as one folder comparison run
// uses them: taken from the compare window once, when the run starts, so the
// workers never read the window's state.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <cstdint>
#include <memory>
#include <wx/string.h>

struct FolderRunSettings
{
    int compareMode = 1;           // 1 folder, 2 3-way folder, 7 folder synchronisation
    int compareMethod = 0;         // 0 size and time, 1 byte by byte, 2 text-aware
    bool ignoreTimestamps = false; // "Ignore timestamp differences" (method 0 only)
    bool recursive = true;         // subfolders are compared
    bool displayRootDirs = false;  // "Display root directories"
    bool listingOnly = false;      // "Load file/folder before comparison": no judging
    wxString ignoreFilter;         // as typed
    wxString matchFilter;
    bool loaded[3] = {false, false, false};
    uint64_t archiveType[3] = {0, 0, 0}; // ArchiveKinds code of an archive side
    wxString archivePath[3];             // the archive file of an archive side
    // A remote side: listed on its server (remoteAddress: account and folder there,
    // through remoteFiles) and its files downloaded where contents are compared,
    // unless the run judges by the servers' checksums.
    bool remote[3] = {false, false, false};
    orv::RemoteAddress remoteAddress[3];
    std::shared_ptr<orv::RemoteFiles> remoteFiles;
    // "AvoidDownload" for a basic comparison: remote sides are judged by their listings.
    bool noDownload = false;
    // Otherwise a basic comparison fetches a remote side's files into this folder, the
    // session's local copy of the side, and judges them by the bytes that came.
    wxString localCopy[3];
    int checksumSwitch = 0; // judge by checksum texts where both sides have one
    int checksumKind = 0;   // FileDigest kind computed for local files while listing
    int detectHint = 0;     // "ForceLoadUndetectedFilesInSpecifiedMode"
    // Stands for the text ignore options method 2 compares with: a verdict made under
    // other options is judged again.
    uint32_t textOptions = 0;

    bool ThreeWay() const { return compareMode == 2; }
    int SideCount() const { return ThreeWay() ? 3 : 2; }
    bool IsArchiveSide(int side) const;
    bool AnyArchiveSide() const;
    bool AnyRemoteSide() const;
    // Side s (0-2) is fetched whole into its local copy before it is compared.
    bool FetchesSide(int side) const;
    // Bit s for each loaded side (side 2 only in a 3-way comparison).
    uint64_t LoadedMask() const;
};
