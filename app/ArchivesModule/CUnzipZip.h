// The zip archive processor: lets a compare window treat a zip or jar archive as a
// folder. Entries are unpacked on demand into a folder of the session (Unzip), asking
// for the password of a protected entry; their sizes are measured for progress
// (GetZipDetails); after a merge the archive is rewritten from its old entries, the
// pending operations and the staged files (UpdateZip).
//
// Everything is read and written through ArchiveReader, UnpackWriter and
// ArchiveWriter: the CRC-32 and size of every entry are checked as it is read (a
// wrong password or a damaged entry fails it and leaves no file), names follow the
// name rule, and a repack replaces the archive only once the new one is complete and
// checked. Each kept entry keeps its protection (plain, traditional or AES): the
// library writes one protection for a whole archive, so an archive whose kept
// entries differ is not rewritten rather than weakened. Added files are protected
// like the kept entries; with a password and no kept entries, like the archive's
// protected entries were (traditional unless they were AES).
//
// Passwords are asked through AskArchivePassword (ArchivePasswordPrompt.h). Reading
// an entry asks once, without trying the remembered password first; a wrong answer
// leaves the entry unread. Copying one in a repack tries the remembered password, then
// asks (twice when none was remembered). A password once given also serves the later
// entries of the same walk. The processor reports by its
// answers and shows nothing itself; Problems() holds the texts of refused entries and
// of the last failure.
//
// The processor has no lock and is used by one thread at a time.
#pragma once

#include "ArchivesModule/ArchiveReader.h"
#include "ArchivesModule/StagedItems.h"
#include "ArchivesModule/UZ_FileInfo_ZD.h"
#include "ArchivesModule/Z_FileInfo.h"
#include "ArchivesModule/stMergeOperations.h"
#include "services/zdxList.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <set>

class ArchiveWriter;
class UnpackWriter;

class CUnzipZip
{
public:
    CUnzipZip(int sessionId, bool stopRequested);
    virtual ~CUnzipZip();
    CUnzipZip(const CUnzipZip&) = delete;
    CUnzipZip& operator=(const CUnzipZip&) = delete;

    // The session's stop: asked between files and blocks while adding. Without one
    // nothing stops.
    void SetStopCheck(StopCheck stop) { m_stop = std::move(stop); }
    // Told between blocks the data bytes unpacked, or written into the new archive, so
    // far; false stops the work as the stop does.
    void SetProgress(ByteProgress progress) { m_progress = std::move(progress); }
    // Reading tries the password Unzip is given before it asks: for entries the program
    // itself has just written with that password, never for what the user opens.
    void ReadWithGivenPassword() { m_readWithGiven = true; }

    // Reading. An archive opened is positioned at its first entry.
    bool OpenUnzip(const wxString& path);
    bool CloseUnzip();
    bool GetFileInfoUnzip(UZ_FileInfo_ZD& info, wxString* name);
    // outputFolder must be given and name an existing folder; on success it is handed
    // back extended by the first folder entry unpacked.
    bool Unzip(const wxString& password, const wxString& path, wxString* outputFolder,
               int ignorePaths, wxString filter);
    bool UnzipTo(const wxString* folder, int ignorePaths, wxString filter, wxString targetName);
    bool UnzipFile(const wxString* folder, int ignorePaths, wxString filter, wxString targetName);
    std::uint64_t GetZipDetails(wxString filter, int extracting, int packing);
    bool CreateFolder(const wxString* folder) const;
    bool CreateFilePath(const wxString* filePath) const;
    int GetFileCount();
    bool GotoFirstFile(const wxString& ext);
    bool GotoNextFile(const wxString& ext);
    bool FindFile(wxString& name, int& isFolder, int skipFirst, std::uint64_t& size,
                  std::uint64_t& dosDate);
    bool SetOutputFolder(const wxString& folder);
    bool InitUnzip(const wxString& path);

    // Writing.
    bool UpdateZip(const wxString& tempFolder, const wxString& archivePath,
                   const wxString& stagingFolder, const wxString& password,
                   std::uint64_t operationsSize, std::uint64_t stagedBytes,
                   zdxList<stMergeOperations>& operations, bool stagedEmptyFile);
    // Starts the new archive that will replace the one at path (append is not used:
    // an archive is always written new beside the old one).
    bool OpenZip(const wxString& path, const wxString* rootFolder, int append);
    // Completes the archive being written: checks it and puts it in the old one's place.
    bool CloseZip();
    bool UnzipFileToZip(wxString name, UZ_FileInfo_ZD info);
    bool InitZip(const wxString& path, const wxString* rootFolder, int append);
    // Adds the staged items below folder under names beginning with prefix. False
    // without an archive being written, when the folder cannot be read, a staged file
    // cannot be added whole, or a stop came.
    bool AddFolderToZip(const wxString& folder, const wxString& prefix, std::uint64_t& byteCounter,
                        int topLevel, int noFolderEntries);
    std::uint64_t AddFileToZip(const wxString& path, wxString name);
    void GetFileInfoZip(Z_FileInfo& info) const { info = m_zipInfo; }
    void PrepareSourcePath(wxString& path) const;

    const wxArrayString& Problems() const { return m_problems; }

    std::unique_ptr<ArchiveReader> m_unzipHandle;
    wxString m_outputFolder;
    wxString m_topFolderEntry;
    std::unique_ptr<ArchiveWriter> m_zipHandle;
    wxString m_rootFolder;
    Z_FileInfo m_zipInfo;
    zdxList<wxString> m_skipList{10};
    wxString m_zipPath;
    bool m_backupCreated = false;
    int m_sessionId;
    bool m_stopRequested;
    wxString m_password;

private:
    bool StopRequested();
    bool Problem(const wxString& text);
    bool Reopen();
    bool Advance();
    bool OnPasswordAsked(int attempt, wxString& password);
    bool ProtectionForRepack(const wxString& archivePath, const StagedItems::Names& staged);
    bool CopyKeptEntries(const StagedItems::Names& staged);
    bool AddStagedFile(const wxString& path, const wxString& name, std::uint64_t* added = nullptr);
    void AbortZip();

    StopCheck m_stop;
    ByteProgress m_progress;
    std::function<std::uint64_t()> m_done; // the bytes of the work under way
    wxArrayString m_problems;
    wxString m_readPath;
    ArchiveEntry m_entry; // the current entry of the archive being read
    bool m_atEntry = false;
    bool m_entryRefused = false;
    bool m_entryDataUsed = false;
    int m_entryIndex = -1;
    bool m_repacking = false;
    bool m_readWithGiven = false;
    bool m_entryHadPassword = false;
    bool m_passwordRefused = false; // the user gave no password for the current entry
    bool m_passwordWrong = false;   // the one given for it did not open it
    EntryProtection m_protection = EntryProtection::None;
    UnpackWriter* m_writer = nullptr; // the walk's unpack under way
    StagedItems* m_staged = nullptr;
    std::set<wxString> m_keptFolders;
};
