/*
 * Unpacks tar-like, single-file and rar archives, and repacks the rewritable ones with staged
 * files added and deleted entries left out. UnPack runs UnPackTo, which feeds each entry to
 * UnPackFile or UnPackBZ2File. UpdateTarArchive first lets CopyOldEntries carry the old entries
 * over and then AddFolderToTar add the staged rest. The steps share members that are valid only
 * during one run: the writer, the byte counter for progress, the list of added items and the kept
 * folders. Problems are collected in m_problems, and false means that the run ended early.
 */
#include "ArchivesModule/zdxTarUntar.h"

#include "ArchivesModule/ArchiveSelection.h"
#include "ArchivesModule/ArchiveWriter.h"
#include "ArchivesModule/StagedItems.h"
#include "ArchivesModule/UnpackWriter.h"
#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "files/ArchiveKinds.h"
#include "files/PathClassification.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include <sys/stat.h>

namespace {

bool Exists(const wxString& path)
{
    struct stat info;
    return !path.empty() && ::stat(Native(path).c_str(), &info) == 0;
}

// Folder entries carry their "/" in the names the processor compares and hands back.
wxString NameOf(const ArchiveEntry& entry)
{
    return entry.type == ArchiveEntryType::Folder ? entry.name + "/" : entry.name;
}

} // namespace

zdxTarUntar::zdxTarUntar(int sessionId, bool stopRequested)
    : m_sessionId(sessionId), m_stopRequested(stopRequested)
{
}

zdxTarUntar::~zdxTarUntar() = default;

// Asked between entries and handed to the reading and writing calls as their stop check. Once the
// flag is set, later calls keep answering true and progress is no longer reported. Progress needs
// m_done, which is set only while an unpack or a repack runs; a progress callback that returns
// false counts as a stop.
bool zdxTarUntar::StopRequested()
{
    if (m_stop && m_stop())
        m_stopRequested = true;
    if (!m_stopRequested && m_progress && m_done && !m_progress(m_done()))
        m_stopRequested = true;
    return m_stopRequested;
}

// Returns false so that a caller can note the text and fail in one statement. Code that notes a
// problem but carries on calls m_problems.Add directly.
bool zdxTarUntar::Problem(const wxString& text)
{
    m_problems.Add(text);
    return false;
}

// Accepts every path; the opening that can fail happens in UnPackTo.
bool zdxTarUntar::OpenUnPack(const wxString&)
{
    return true;
}

bool zdxTarUntar::CreateFolder(const wxString* folder) const
{
    return FolderTextGiven(folder);
}

bool zdxTarUntar::CreateFilePath(const wxString* filePath) const
{
    return CreateFolderPart(filePath);
}

// outputFolder is read as the target and, on success only, overwritten with the folder built from
// the first folder entry met. After a failure it still holds the caller's text.
bool zdxTarUntar::UnPack(const wxString& path, const wxString& password, wxString* outputFolder,
                         int ignorePaths, const wxString& filter)
{
    m_problems.Clear();
    if (path.empty() || !outputFolder)
        return false;
    OpenUnPack(path);
    m_password = password;
    m_backupCreated = false;
    m_backupPath.clear();
    m_outputFolder = *outputFolder;
    m_topFolderEntry.clear();
    if (!UnPackTo(path, filter, outputFolder, ignorePaths, wxString()))
        return false;
    *outputFolder = FolderWithTopEntry(m_outputFolder, m_topFolderEntry);
    return true;
}

bool zdxTarUntar::UnPackTo(const wxString& path, const wxString& filter, const wxString* folder,
                           int ignorePaths, const wxString& targetName)
{
    if (!CreateFolder(folder))
        return Problem(_("No folder to unpack into."));
    // For a kind outside these three groups nothing is written and the answer is still true.
    const ArchiveKind kind = ArchiveKindOfPath(path);
    if (!IsTarFamily(kind) && !IsSingleFileKind(kind) && kind != ArchiveKind::Rar)
        return true;
    ArchiveReader reader;
    if (!reader.Open(path, kind))
        return Problem(reader.Error());
    UnpackWriter writer;
    if (!writer.Open(*folder))
        return Problem(writer.Error());
    // The writer and the reader are locals, so m_writer and m_done are valid only up to the reset
    // after the loop.
    m_writer = &writer;
    m_done = [&reader] { return reader.DataRead(); };
    m_unpacked.clear();
    bool ok = true;
    ArchiveEntry entry;
    // ok is tested before Next, so nothing more is read after a failure. A refused entry is noted
    // and skipped, while a failed step ends the unpack.
    for (ArchiveReader::Step step; ok && (step = reader.Next(entry)) != ArchiveReader::Step::End;) {
        if (step == ArchiveReader::Step::Failed)
            ok = Problem(reader.Error());
        else if (step == ArchiveReader::Step::Refused)
            m_problems.Add(entry.name + ": " + reader.Error());
        else if (IsSingleFileKind(kind))
            ok = UnPackBZ2File(filter, reader, entry, folder, ignorePaths, targetName);
        else
            ok = UnPackFile(filter, reader, entry, folder, ignorePaths, targetName);
    }
    m_writer = nullptr;
    m_done = nullptr;
    m_unpacked.clear();
    return ok;
}

bool zdxTarUntar::UnPackFile(const wxString& filter, ArchiveReader& reader,
                             const ArchiveEntry& entry, const wxString* folder, int ignorePaths,
                             const wxString& targetName)
{
    if (!folder)
        folder = &m_outputFolder;
    if (folder->empty() || !m_writer)
        return Problem(_("No folder to unpack into."));
    const wxString name = NameOf(entry);
    if (!FilterSelects(filter, entry.name))
        return true;
    // A folder entry creates nothing on disk, since the writer makes the folders a file needs.
    // Only the first one is remembered, for the folder UnPack hands back.
    if (entry.type == ArchiveEntryType::Folder) {
        if (m_topFolderEntry.empty())
            m_topFolderEntry = name;
        return true;
    }
    const wxString target = UnpackTargetName(entry.name, ignorePaths, targetName);
    // An empty target name means this entry is not wanted, which is no failure.
    if (target.empty())
        return true;
    if (entry.type == ArchiveEntryType::HardLink)
        return UnpackLink(*m_writer, entry, target);
    if (!m_writer->WriteEntry(target, reader, entry, [this] { return StopRequested(); }))
        return Problem(entry.name + ": " + m_writer->Error());
    // Maps the archive name to the name on disk, which may differ, so that a later hard link can
    // find its source. When a name occurs twice, the later entry counts.
    m_unpacked[entry.name] = target;
    return true;
}

// A hard link becomes a copy of its target when that was unpacked before it; a link
// to anything else is refused (and the unpack goes on).
bool zdxTarUntar::UnpackLink(UnpackWriter& writer, const ArchiveEntry& entry,
                             const wxString& target)
{
    // A target that the filter left out, or that comes later in the archive, is not in the map, so
    // the link is refused.
    const auto unpacked = m_unpacked.find(entry.linkTarget);
    if (!entry.linkRefusal.empty() || unpacked == m_unpacked.end()) {
        m_problems.Add(entry.name + ": " +
                       (entry.linkRefusal.empty()
                            ? wxString(_("The link's target is not an unpacked entry."))
                            : entry.linkRefusal));
        return true;
    }
    if (!writer.CopyFile(unpacked->second, target, entry.mtime, entry.mtimeNanoseconds))
        return Problem(entry.name + ": " + writer.Error());
    // The copy is recorded too, so links may be chained: with c linked to b and b linked to a, c
    // is copied from the file made for b.
    m_unpacked[entry.name] = target;
    return true;
}

bool zdxTarUntar::UnPackBZ2File(const wxString& name, ArchiveReader& reader,
                                const ArchiveEntry& entry, const wxString* folder, int ignorePaths,
                                const wxString& targetName)
{
    // A non-empty filter does not select here but renames: the single entry goes on under the
    // filter's text. It is then passed as its own filter to UnPackFile.
    ArchiveEntry named = entry;
    if (!name.empty())
        named.name = name;
    if (named.name.EndsWith("/"))
        return true;
    return UnPackFile(named.name, reader, named, folder, ignorePaths, targetName);
}

// Adds up the sizes of the entries that count and returns 0 when the archive cannot be opened or
// is of another kind. When the sum breaks off at a failed step, what was added so far is returned.
std::uint64_t zdxTarUntar::GetArchiveDetails(const wxString& filter, const wxString& path,
                                             int extracting, int packing)
{
    // After a repack that made a backup, the backup is read instead of path, as long as it still
    // exists.
    const wxString read = m_backupCreated && Exists(m_backupPath) ? m_backupPath : path;
    const ArchiveKind kind = ArchiveKindOfPath(read);
    if (!IsTarFamily(kind) && !IsSingleFileKind(kind))
        return 0;
    ArchiveReader reader;
    if (!reader.Open(read, kind))
        return 0;
    ArchiveEntry entry;
    if (IsSingleFileKind(kind)) {
        // The size is found by measuring the data, not from the entry's size field. A stop during
        // that gives 0.
        std::uint64_t size = 0;
        if (reader.Next(entry) != ArchiveReader::Step::Entry ||
            !reader.MeasureData(size, [this] { return StopRequested(); }))
            return 0;
        return FilterSelects(filter, entry.name) ? size : 0;
    }
    // With matching entries of 10, 20 and 30 bytes, packing without extracting gives 60; every
    // other combination ends at the first match and gives 10.
    const bool everything = packing && !extracting;
    std::uint64_t sum = 0;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;) {
        if (step == ArchiveReader::Step::Failed)
            break;
        if (step != ArchiveReader::Step::Entry)
            continue;
        if ((packing && SkipListLeavesOut(m_skipList, entry.name)) ||
            !FilterSelects(filter, entry.name))
            continue;
        sum += entry.size;
        if (!everything)
            break;
    }
    return sum;
}

bool zdxTarUntar::OpenPack(const wxString& path, const wxString&, int) const
{
    return !path.empty();
}

bool zdxTarUntar::UpdateTarArchive(const wxString& folder, const wxString& path,
                                   const wxString& password, std::uint64_t,
                                   std::uint64_t stagedBytes,
                                   zdxList<stMergeOperations>& operations, bool stagedEmptyFile,
                                   bool backupCreated, const wxString& backupPath)
{
    m_problems.Clear();
    m_backupCreated = backupCreated;
    m_backupPath = backupPath;
    m_password = password;
    m_skipList.RemoveAll();
    // No staging folder stages nothing (never "/").
    const wxString staging = folder.empty() ? wxString() : WithSlash(folder);
    // An empty staged file adds 0 bytes, so the byte count alone would look like nothing staged.
    const bool staged = stagedBytes != 0 || stagedEmptyFile;
    // Only deletions recorded for exactly this archive fill the skip list. Copied-in items need no
    // entry, because they are found in the staging folder.
    for (__zdxNode at = operations.HeadPosition(); at; at = operations.NextPosition(at)) {
        const stMergeOperations& operation = operations.ElementAt(at);
        if (operation.path == path && operation.kind == ZD_MERGE_OP_DELETE)
            m_skipList.AddTail(operation.name);
    }
    // With nothing staged and nothing to delete, the archive is left untouched and the call
    // succeeds.
    if (!staged && m_skipList.Count() == 0)
        return true;
    const ArchiveKind kind = ArchiveKindOfPath(path);
    if (!OpenPack(path, folder, 0) || !IsRewritableKind(kind) || IsZipFamily(kind))
        return Problem(_("Archives of this kind are not rewritten."));

    ArchiveWriter tar(path, kind);
    ArchiveWriter::Options options;
    options.backup = ArchiveBackupSettings::FromConfig(*zdConfig::Instance());
    if (!tar.Begin(options))
        return Problem(tar.Error());
    // added and tar are locals that m_staged and m_done point into, so both members are cleared
    // before this function returns.
    StagedItems added;
    m_staged = &added;
    m_done = [&tar] { return tar.DataWritten(); };
    bool ok = true;
    if (IsSingleFileKind(kind)) {
        // A single-file archive has no old entries to keep: one staged file becomes its whole
        // content. That file is not recorded in added, so it is not removed afterwards.
        const wxString file = GetFileNameAsInputForGZ(staging);
        std::uint64_t bytes = 0;
        ok = !file.empty() ? tar.AddFile(
                                 file, wxString(), [this] { return StopRequested(); }, bytes)
                           : Problem(_("There is no staged file to compress."));
    } else {
        std::uint64_t count = 0;
        // The order matters: CopyOldEntries writes some staged files in the place of old entries
        // and notes the folders it kept, and AddFolderToTar relies on both to avoid writing an
        // item twice. A missing staging folder is fine, as when entries are only deleted.
        ok = CopyOldEntries(tar, path, kind, staging) &&
             (staging.empty() || !wxDirExists(staging) ||
              AddFolderToTar(tar, path, staging, wxString(), count, 1, 0));
    }
    m_staged = nullptr;
    m_done = nullptr;
    m_keptFolders.clear();
    wxString backup;
    bool backupMade = false;
    if (!ok || !tar.Commit(backup, backupMade)) {
        if (!tar.Error().empty())
            m_problems.Add(tar.Error());
        return false;
    }
    // Stored only after a successful commit, so that GetArchiveDetails can then read the old
    // archive from its backup.
    m_backupCreated = backupMade;
    m_backupPath = backup;
    if (!IsSingleFileKind(kind))
        added.RemoveAdded();
    return true;
}

// The old entries that stay: those the skip list keeps and no staged item replaces.
bool zdxTarUntar::CopyOldEntries(ArchiveWriter& tar, const wxString& path, ArchiveKind kind,
                                 const wxString& stagingFolder)
{
    // The archive is read twice: NoteLastPlaces goes through it once, because which entry of a
    // name is the last is known only at the end, and the second pass below copies.
    StagedItems::Names staged = StagedItems::NamesBelow(stagingFolder);
    m_keptFolders.clear();
    wxString unreadable;
    if (!StagedItems::NoteLastPlaces(staged, path, kind, unreadable))
        return Problem(unreadable);
    ArchiveReader reader;
    // The archive's own root ("./") is an entry too: the rewrite keeps it.
    reader.KeepRootEntry();
    if (!reader.Open(path, kind))
        return Problem(reader.Error());
    ArchiveEntry entry;
    // Raised before use, so the first named entry gets place 0. Refused entries are counted as
    // well, which keeps the numbers equal to those of NoteLastPlaces.
    int place = -1;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;) {
        if (step == ArchiveReader::Step::Failed)
            return Problem(reader.Error());
        const bool refused = step == ArchiveReader::Step::Refused;
        // The root stays as it was and takes no place among the named entries.
        if (!refused && entry.name.empty()) {
            if (!tar.CopyEntry(reader, entry, false, [this] { return StopRequested(); }))
                return Problem(tar.Error());
            continue;
        }
        ++place;
        const bool folder = entry.type == ArchiveEntryType::Folder;
        // Deletion is checked before replacement. If a name is both deleted and staged, the old
        // entry is dropped here and AddFolderToTar later adds the staged item as a new one.
        if (!refused && SkipListLeavesOut(m_skipList, entry.name))
            continue;
        if (!refused && StagedItems::Replaces(staged, entry.name, folder, place)) {
            // No staged file of that name means a staged folder takes the place of a file or link:
            // the old entry is dropped and the folder follows in AddFolderToTar.
            const auto file = staged.files.find(entry.name);
            if (file != staged.files.end() &&
                !ReplaceByStagedFile(tar, reader, entry, file->second))
                return false;
            continue;
        }
        if (!UnpackFileToTarPack(NameOf(entry), tar, reader, entry, refused))
            return false;
        // Stored without the trailing slash, the form in which AddFolderToTar looks the names up.
        // A folder found there gets no second entry.
        if (folder && !refused)
            m_keptFolders.insert(entry.name);
    }
    return true;
}

// Copies one old entry unchanged, refused ones included, so a repack does not lose what an unpack
// would not write. Only a refused entry may come without a name.
bool zdxTarUntar::UnpackFileToTarPack(const wxString& name, ArchiveWriter& tar,
                                      ArchiveReader& source, const ArchiveEntry& entry,
                                      bool refused)
{
    if (name.empty() && !refused)
        return Problem(_("The entry has no name."));
    if (!tar.CopyEntry(source, entry, refused, [this] { return StopRequested(); }))
        return Problem(tar.Error());
    if (entry.type == ArchiveEntryType::Folder && m_topFolderEntry.empty())
        m_topFolderEntry = name;
    return true;
}

// Empty when the folder cannot be listed or holds no file; the caller then reports that there is
// nothing to compress.
wxString zdxTarUntar::GetFileNameAsInputForGZ(const wxString& folder)
{
    wxString file;
    AddFileNameFromFolder(folder, wxString(), file);
    return file;
}

bool zdxTarUntar::AddFileNameFromFolder(const wxString& folder, const wxString& prefix,
                                        wxString& file)
{
    std::vector<StagedItem> items;
    if (!StagedItems::List(folder, items)) {
        file.clear();
        return false;
    }
    // A file directly in the folder ends the search and overwrites what an earlier subfolder gave.
    // If the folder lists the subfolder d, holding x, and then the file a, the result is a. With
    // no direct file, what the subfolders left in file stands.
    for (const StagedItem& item : items) {
        if (item.folder) {
            AddFileNameFromFolder(WithSlash(item.path), prefix + item.name + "/", file);
            continue;
        }
        file = item.path;
        break;
    }
    return true;
}

bool zdxTarUntar::AddFolderToTar(ArchiveWriter& tar, const wxString& path, const wxString& folder,
                                 const wxString& prefix, std::uint64_t& count, int top,
                                 int folderEntries)
{
    // Whether folders get entries of their own is decided once, at the top, from the kind of
    // archive; the calls below receive the answer in folderEntries.
    bool entries = folderEntries != 0;
    if (top)
        entries = IsArchiveOrFolderOrFile(path, 0) == ZD_ARCHIVE_TAR;
    std::vector<StagedItem> items;
    if (!StagedItems::List(folder, items))
        return Problem(wxString::Format(_("Cannot read %s."), folder));
    for (const StagedItem& item : items) {
        if (StopRequested())
            return Problem(_("Stopped."));
        if (item.folder) {
            const wxString name = prefix + item.name;
            if (entries && !m_keptFolders.count(name) &&
                !tar.AddFolder(name, item.mtime, item.mode))
                return Problem(tar.Error());
            // Recorded before the folder's content, even when no entry was written for it.
            // RemoveAdded walks the list backwards and depends on parents coming first.
            if (m_staged)
                m_staged->Added(item.path, true);
            if (!AddFolderToTar(tar, path, WithSlash(item.path), name + "/", count, 0, entries))
                return false;
            continue;
        }
        // CopyOldEntries already wrote this file in the place of an old entry. The paths match
        // because both walks take them from StagedItems::List.
        if (m_staged && m_staged->WasAdded(item.path))
            continue;
        std::uint64_t bytes = 0;
        if (!AddStagedFile(tar, item.path, prefix + item.name, &bytes))
            return false;
        count += bytes;
    }
    return true;
}

// A staged file in the place of a regular file's entry keeps that entry's stored name,
// owners and mode, as a copy over a file keeps the file's; over anything else it is an
// entry of its own.
bool zdxTarUntar::ReplaceByStagedFile(ArchiveWriter& tar, ArchiveReader& reader,
                                      const ArchiveEntry& entry, const wxString& path)
{
    // Both ways record the staged file as added when they succeed, so AddFolderToTar passes over
    // it later.
    if (entry.type != ArchiveEntryType::File)
        return AddStagedFile(tar, path, entry.name);
    std::uint64_t bytes = 0;
    if (!tar.ReplaceEntryData(
            reader, entry, path, [this] { return StopRequested(); }, bytes))
        return Problem(tar.Error());
    if (m_staged)
        m_staged->Added(path, false);
    return true;
}

// A staged file stored whole, or the repack fails: a file left out would be lost
// with the staging folder.
bool zdxTarUntar::AddStagedFile(ArchiveWriter& tar, const wxString& path, const wxString& name,
                                std::uint64_t* added)
{
    struct stat info;
    // A link is no regular file here, so a link in the staging folder makes the repack fail
    // instead of being followed or dropped.
    const bool readable = ::lstat(Native(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
    const std::uint64_t bytes = AddFileTar(tar, path, name);
    // AddFileTar returns 0 both for a failure and for an empty file, so the count is compared with
    // the size on disk and the writer's error is checked too. For a file of 500 bytes a 0 fails;
    // for an empty one it passes if no error is set. A file whose size changed meanwhile fails as
    // well.
    if (!readable || bytes != static_cast<std::uint64_t>(info.st_size) || !tar.Error().empty())
        return Problem(tar.Error().empty() ? wxString::Format(_("Cannot read %s."), path)
                                           : tar.Error());
    if (m_staged)
        m_staged->Added(path, false);
    if (added)
        *added = bytes;
    return true;
}

// Returns the bytes stored. A 0 may mean an empty path or name, a failed write or an empty file;
// AddStagedFile tells them apart.
std::uint64_t zdxTarUntar::AddFileTar(ArchiveWriter& tar, const wxString& filePath,
                                      const wxString& name)
{
    if (filePath.empty() || name.empty())
        return 0;
    std::uint64_t bytes = 0;
    if (!tar.AddFile(
            filePath, name, [this] { return StopRequested(); }, bytes))
        return 0;
    return bytes;
}
