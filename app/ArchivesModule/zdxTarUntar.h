// The tar archive processor: lets a compare window treat a tar archive, a gzip- or
// bzip2-compressed tar archive and a single gzip- or bzip2-compressed file as a
// folder. Entries are unpacked on demand into a folder of the session (UnPack), their
// sizes measured for progress (GetArchiveDetails), and after a merge the archive is
// rewritten from its old entries, the pending operations and the staged files
// (UpdateTarArchive); a single compressed file is compressed again from its one
// staged file. Bzip2-compressed tar archives are read like gzip-compressed ones and
// never rewritten; rar archives are unpacked the same way and never rewritten either,
// as no free program writes them.
//
// Everything is read and written through ArchiveReader, UnpackWriter and
// ArchiveWriter: entries are streamed in blocks, names follow the name rule, nothing
// is written outside the unpack folder, and a repack replaces the archive only once
// the new one is complete and checked. The processor reports by its answers and
// shows nothing; Problems() holds the texts of refused entries and of the last
// failure for the caller to show.
//
// The processor has no lock and is used by one thread at a time.
#pragma once

#include "ArchivesModule/ArchiveKind.h"
#include "ArchivesModule/ArchiveReader.h"
#include "ArchivesModule/stMergeOperations.h"
#include "services/zdxList.h"

#include <wx/arrstr.h>
#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstdint>
#include <set>
#include <unordered_map>

class ArchiveWriter;
class StagedItems;
class UnpackWriter;

class zdxTarUntar
{
public:
    zdxTarUntar(int sessionId, bool stopRequested);
    virtual ~zdxTarUntar();
    zdxTarUntar(const zdxTarUntar&) = delete;
    zdxTarUntar& operator=(const zdxTarUntar&) = delete;

    // The session's stop: asked between files while adding, and while a single
    // compressed file is counted. Without one nothing stops.
    void SetStopCheck(StopCheck stop) { m_stop = std::move(stop); }
    // Told between blocks the data bytes unpacked, or written into the new archive, so
    // far; false stops the work as the stop does.
    void SetProgress(ByteProgress progress) { m_progress = std::move(progress); }

    // Unpacking. outputFolder must be given and name an existing folder: there is no
    // folder made up beside the archive. On success it is handed back extended by
    // the first folder entry unpacked. An archive that cannot be read fails with the
    // library's reason.
    bool UnPack(const wxString& path, const wxString& password, wxString* outputFolder,
                int ignorePaths, const wxString& filter);
    bool UnPackTo(const wxString& path, const wxString& filter, const wxString* folder,
                  int ignorePaths, const wxString& targetName);
    // Writes reader's current tar entry when the filter selects it.
    bool UnPackFile(const wxString& filter, ArchiveReader& reader, const ArchiveEntry& entry,
                    const wxString* folder, int ignorePaths, const wxString& targetName);
    // Writes the content of a single-file archive under name (empty: the name the
    // listing gives it).
    bool UnPackBZ2File(const wxString& name, ArchiveReader& reader, const ArchiveEntry& entry,
                       const wxString* folder, int ignorePaths, const wxString& targetName);
    bool OpenUnPack(const wxString& path);
    bool CreateFolder(const wxString* folder) const;
    bool CreateFilePath(const wxString* filePath) const;

    // The size of the first entry the filter selects, or with packing set (and
    // extracting clear) the sum over every entry the skip list keeps; 64 bits.
    std::uint64_t GetArchiveDetails(const wxString& filter, const wxString& path, int extracting,
                                    int packing);

    // Repacking. Answers true without touching the archive when nothing is staged and
    // no pending operation removes anything.
    bool UpdateTarArchive(const wxString& folder, const wxString& path, const wxString& password,
                          std::uint64_t sizeFigure, std::uint64_t stagedBytes,
                          zdxList<stMergeOperations>& operations, bool stagedEmptyFile,
                          bool backupCreated, const wxString& backupPath);
    bool UnpackFileToTarPack(const wxString& name, ArchiveWriter& tar, ArchiveReader& source,
                             const ArchiveEntry& entry, bool refused);
    wxString GetFileNameAsInputForGZ(const wxString& folder);
    bool AddFileNameFromFolder(const wxString& folder, const wxString& prefix, wxString& file);
    bool OpenPack(const wxString& path, const wxString& folder, int) const;
    // Adds the staged items below folder under names beginning with prefix. False when
    // the folder cannot be read, a staged file cannot be added whole, or a stop came.
    bool AddFolderToTar(ArchiveWriter& tar, const wxString& path, const wxString& folder,
                        const wxString& prefix, std::uint64_t& count, int top, int folderEntries);
    // The bytes of the file stored as the entry name (0 when it could not be added).
    std::uint64_t AddFileTar(ArchiveWriter& tar, const wxString& filePath, const wxString& name);

    const wxArrayString& Problems() const { return m_problems; }

    wxString m_outputFolder;
    wxString m_topFolderEntry;
    zdxList<wxString> m_skipList{10};
    int m_sessionId;
    bool m_stopRequested;
    bool m_backupCreated = false;
    wxString m_backupPath;
    wxString m_password; // tar archives have none; kept as the caller gave it

private:
    bool StopRequested();
    bool Problem(const wxString& text);
    bool UnpackLink(UnpackWriter& writer, const ArchiveEntry& entry, const wxString& target);
    bool CopyOldEntries(ArchiveWriter& tar, const wxString& path, ArchiveKind kind,
                        const wxString& stagingFolder);
    bool AddStagedFile(ArchiveWriter& tar, const wxString& path, const wxString& name,
                       std::uint64_t* added = nullptr);
    bool ReplaceByStagedFile(ArchiveWriter& tar, ArchiveReader& reader, const ArchiveEntry& entry,
                             const wxString& path);

    StopCheck m_stop;
    ByteProgress m_progress;
    std::function<std::uint64_t()> m_done; // the bytes of the work under way
    wxArrayString m_problems;
    UnpackWriter* m_writer = nullptr; // the unpack under way
    // Its entries written so far, and where.
    std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual> m_unpacked;
    StagedItems* m_staged = nullptr;  // the repack's staged items under way
    std::set<wxString> m_keptFolders; // its old folder entries copied so far
};
