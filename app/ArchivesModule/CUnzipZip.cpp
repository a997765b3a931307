/*
 * Walks a zip or jar archive forward through a reader and writes its successor through a writer.
 * Both directions share one cursor: Advance fills m_entry and its flags, and going back means
 * opening the archive again, which Reopen does. Unpacking runs from Unzip through UnzipTo to
 * UnzipFile. A rewrite runs in UpdateZip, which first settles the protection, then copies the kept
 * entries, adds the staged items and commits. The remembered password and m_repacking steer when
 * the user is asked, so they must be set before OpenUnzip. Failures add a text to m_problems and
 * travel up as false.
 */
#include "ArchivesModule/CUnzipZip.h"

#include "ArchivesModule/ArchivePasswordPrompt.h"
#include "ArchivesModule/ArchiveSelection.h"
#include "ArchivesModule/ArchiveWriter.h"
#include "ArchivesModule/StagedItems.h"
#include "ArchivesModule/UnpackWriter.h"
#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "files/ArchiveKinds.h"
#include "files/PathClassification.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <sys/stat.h>

namespace {

// The "/" marks folders only in names handed out, so a folder entry held as "lib" is shown as
// "lib/". Filters, the skip list and the staged names are matched against the bare m_entry.name.
wxString ZipEntryName(const ArchiveEntry& entry)
{
    return entry.type == ArchiveEntryType::Folder ? entry.name + "/" : entry.name;
}

// The text after the first "." of a name ("" when it has none).
wxString AfterFirstDot(const wxString& name)
{
    // Cuts at the first dot, not the last: "a.tar.gz" gives "tar.gz", so a search for "gz" does
    // not match it.
    return name.Find('.') == wxNOT_FOUND ? wxString() : name.AfterFirst('.');
}

// Whatever is not classified as a jar is read and written as a zip. The kind matters later, since
// AddFolderToZip writes no entries for staged folders into a jar.
ArchiveKind ZipKindOf(const wxString& path)
{
    return IsArchiveOrFolderOrFile(path, 0) == ZD_ARCHIVE_JAR ? ArchiveKind::Jar : ArchiveKind::Zip;
}

// Works from the reader's format text. AES is tested first, so a text holding both marks gives 99;
// a text with neither mark gives 0.
std::uint64_t CompressionOf(const wxString& format)
{
    if (format.Contains("(aes)"))
        return 99;
    if (format.Contains("(deflation)"))
        return 8;
    return 0;
}

} // namespace

CUnzipZip::CUnzipZip(int sessionId, bool stopRequested)
    : m_sessionId(sessionId), m_stopRequested(stopRequested)
{
}

// A new archive that was not completed is dropped, never put in the old one's place.
CUnzipZip::~CUnzipZip()
{
    AbortZip();
    CloseUnzip();
}

// A stop latches: once either callback has asked for it, later calls answer true, and nothing here
// clears it. Progress is reported only while m_done is set, that is during UnzipTo or UpdateZip,
// and no longer once a stop is known.
bool CUnzipZip::StopRequested()
{
    if (m_stop && m_stop())
        m_stopRequested = true;
    if (!m_stopRequested && m_progress && m_done && !m_progress(m_done()))
        m_stopRequested = true;
    return m_stopRequested;
}

// Returns false so that a caller can record the text and fail in one expression, as in "return
// Problem(...)" or "Complete() || Problem(...)".
bool CUnzipZip::Problem(const wxString& text)
{
    m_problems.Add(text);
    return false;
}

// Reading an entry asks once: a wrong answer leaves it unread, which its reason says.
// Copying one asks after the remembered password failed, or twice when none was
// remembered.
bool CUnzipZip::OnPasswordAsked(int attempt, wxString& password)
{
    // A second question for the same entry means that the first answer did not open it; the flag
    // lets UnzipFile give that as the reason.
    if (!m_repacking && attempt > 1) {
        m_passwordWrong = true;
        return false;
    }
    // m_entryHadPassword was taken when the entry was reached. m_password cannot serve here, since
    // it is cleared and refilled between the attempts and would change the limit halfway.
    if (m_repacking && attempt > (m_entryHadPassword ? 1 : 2))
        return false;
    // Cleared before asking, so a refusal leaves no old password behind for later entries or for
    // the writer, whose password callback reads this same member.
    m_password.clear();
    wxString typed;
    if (AskArchivePassword(m_sessionId, m_repacking, typed) != ZD_PASSWORD_OK || typed.empty()) {
        m_passwordRefused = true;
        return false;
    }
    m_password = typed;
    password = typed;
    return true;
}

bool CUnzipZip::OpenUnzip(const wxString& path)
{
    CloseUnzip();
    if (path.empty())
        return false;
    m_unzipHandle = std::make_unique<ArchiveReader>();
    m_unzipHandle->SetPasswordSource(
        [this](int attempt, wxString& password) { return OnPasswordAsked(attempt, password); });
    // Outside a repack the remembered password is held back unless ReadWithGivenPassword was
    // called, so a protected entry leads to a question even when Unzip was given a password.
    if ((m_repacking || m_readWithGiven) && !m_password.empty())
        m_unzipHandle->AddPassword(m_password);
    // The archive's own root ("./") is an entry too: the rewrite keeps it.
    if (m_repacking)
        m_unzipHandle->KeepRootEntry();
    if (!m_unzipHandle->Open(path, ZipKindOf(path))) {
        Problem(m_unzipHandle->Error());
        m_unzipHandle.reset();
        return false;
    }
    m_readPath = path;
    // Advance adds one, so the first entry gets index 0, which Reopen relies on. Its answer is not
    // passed on: an archive without entries still opens, and callers must look at m_atEntry.
    m_entryIndex = -1;
    Advance();
    return true;
}

// Forgets the cursor but keeps m_readPath and m_password. The answer tells whether an archive was
// open, not whether closing worked.
bool CUnzipZip::CloseUnzip()
{
    const bool wasOpen = m_unzipHandle != nullptr;
    m_unzipHandle.reset();
    m_atEntry = false;
    m_entryRefused = false;
    m_entryIndex = -1;
    return wasOpen;
}

// Puts the cursor back on the first entry. False means that no archive is open, that it could not
// be opened again, or that it has no entry to stand on.
bool CUnzipZip::Reopen()
{
    if (!m_unzipHandle)
        return false;
    // The costly reopening is skipped only when the cursor still stands on the first entry and its
    // data is unread. After UnzipFile or a copy has used that data, the same entry needs a fresh
    // reader.
    if (m_entryIndex == 0 && !m_entryDataUsed)
        return m_atEntry;
    const wxString path = m_readPath;
    return OpenUnzip(path) && m_atEntry;
}

// Moves to the next entry, a refused one included (its name stays out of unpacking
// but a repack keeps it as stored).
bool CUnzipZip::Advance()
{
    m_atEntry = false;
    if (!m_unzipHandle)
        return false;
    const ArchiveReader::Step step = m_unzipHandle->Next(m_entry);
    // Both a failed read and the normal end make Advance return false. A walk that must have seen
    // the whole archive therefore asks Complete() afterwards, as UnzipTo and CopyKeptEntries do.
    if (step == ArchiveReader::Step::Failed)
        Problem(m_unzipHandle->Error());
    if (step != ArchiveReader::Step::Entry && step != ArchiveReader::Step::Refused)
        return false;
    m_atEntry = true;
    m_entryRefused = step == ArchiveReader::Step::Refused;
    // These marks belong to one entry and start afresh here. A password typed for an earlier entry
    // is still in m_password, so the new entry counts as having one.
    m_entryDataUsed = false;
    m_entryHadPassword = !m_password.empty();
    m_passwordRefused = false;
    m_passwordWrong = false;
    ++m_entryIndex;
    return true;
}

bool CUnzipZip::GetFileInfoUnzip(UZ_FileInfo_ZD& info, wxString* name)
{
    if (!m_unzipHandle || !m_atEntry)
        return false;
    info = UZ_FileInfo_ZD();
    info.name = ZipEntryName(m_entry);
    info.folder = m_entry.type == ArchiveEntryType::Folder ? 1 : 0;
    info.flags = m_entry.encrypted ? 1 : 0;
    info.compressionMethod = CompressionOf(m_unzipHandle->FormatName());
    info.dosDate = DosDateTime(m_entry.mtime);
    info.uncompressedSize = m_entry.size;
    // The permission bits go into the upper half and 0x10 marks a folder: 0755 is 0x1ED, so a file
    // gives 0x1ED0000 and a folder 0x1ED0010.
    info.externalAttributes =
        (static_cast<std::uint64_t>(m_entry.permissions) << 16) | (info.folder ? 0x10 : 0);
    if (name)
        *name = info.name;
    return true;
}

// Clears the texts of the previous call, so Problems() must be read before unpacking again. The
// caller's outputFolder is changed only on success, and the archive stays open afterwards.
bool CUnzipZip::Unzip(const wxString& password, const wxString& path, wxString* outputFolder,
                      int ignorePaths, wxString filter)
{
    m_problems.Clear();
    m_repacking = false;
    CloseUnzip();
    m_password = password;
    if (!outputFolder)
        return false;
    if (!OpenUnzip(path))
        return false;
    m_outputFolder = *outputFolder;
    // Must be cleared before the walk: UnzipFile keeps the first folder it meets, so a name left
    // from an earlier archive would extend the returned folder wrongly.
    m_topFolderEntry.clear();
    if (!UnzipTo(outputFolder, ignorePaths, filter, wxString()))
        return false;
    *outputFolder = FolderWithTopEntry(m_outputFolder, m_topFolderEntry);
    return true;
}

bool CUnzipZip::UnzipTo(const wxString* folder, int ignorePaths, wxString filter,
                        wxString targetName)
{
    if (!CreateFolder(folder))
        return Problem(_("No folder to unpack into."));
    if (!m_unzipHandle)
        return false;
    // Makes the walk begin at the first entry even if a search or an earlier unpack has moved the
    // cursor.
    if (!Reopen())
        return Problem(_("The archive has no entries."));
    UnpackWriter writer;
    if (!writer.Open(*folder))
        return Problem(writer.Error());
    // m_writer points to a local object and m_done holds a reference to the reader. Both are
    // cleared after the loop; an early return in between would leave them dangling.
    m_writer = &writer;
    ArchiveReader& reader = *m_unzipHandle;
    m_done = [&reader] { return reader.DataRead(); };
    bool ok = true;
    do
        ok = UnzipFile(folder, ignorePaths, filter, targetName);
    while (ok && Advance());
    m_writer = nullptr;
    m_done = nullptr;
    // After a failed entry the reason is already recorded. Otherwise Complete() tells an archive
    // read to its end from one where reading broke off.
    return ok && (m_unzipHandle->Complete() || Problem(m_unzipHandle->Error()));
}

bool CUnzipZip::UnzipFile(const wxString* folder, int ignorePaths, wxString filter,
                          wxString targetName)
{
    if (!m_unzipHandle || !m_atEntry)
        return false;
    if (!folder)
        folder = &m_outputFolder;
    if (folder->empty())
        return Problem(_("No folder to unpack into."));
    // A refused entry is noted but does not count as a failure, so the rest of the archive is
    // still unpacked. The same holds for entries the filter leaves out and for those without a
    // target name.
    if (m_entryRefused) {
        m_problems.Add(m_entry.name + ": " + m_unzipHandle->Error());
        return true;
    }
    if (!FilterSelects(filter, m_entry.name))
        return true;
    if (m_entry.type == ArchiveEntryType::Folder) {
        // A folder entry writes nothing itself; only the first one selected is remembered, for the
        // folder name Unzip hands back.
        if (m_topFolderEntry.empty())
            m_topFolderEntry = ZipEntryName(m_entry);
        return true;
    }
    const wxString target = UnpackTargetName(m_entry.name, ignorePaths, targetName);
    if (target.empty())
        return true;
    // Serves a direct call for a single entry. During UnzipTo the shared m_writer is used, so the
    // folder is not opened again for each file.
    UnpackWriter own;
    UnpackWriter* writer = m_writer;
    if (!writer) {
        if (!own.Open(*folder))
            return Problem(own.Error());
        writer = &own;
    }
    // Set before writing, because a write that fails may already have read part of the data, and
    // Reopen must then not take its shortcut.
    m_entryDataUsed = true;
    // OnPasswordAsked sets the flags while this call runs, so a password problem is reported as
    // such instead of with the writer's general error.
    if (!writer->WriteEntry(target, *m_unzipHandle, m_entry, [this] { return StopRequested(); }))
        return Problem(m_passwordWrong     ? wxString(_("The password given was wrong."))
                       : m_passwordRefused ? wxString(_("The right password was not given."))
                                           : m_entry.name + ": " + writer->Error());
    return true;
}

// Sums all matching entries only when packing without extracting; otherwise it stops at the first
// match. With selected sizes 10, 20 and 30, packing alone gives 60 and extracting alone gives 10.
// The cursor ends at the first entry again.
std::uint64_t CUnzipZip::GetZipDetails(wxString filter, int extracting, int packing)
{
    if (!Reopen())
        return 0;
    const bool everything = packing && !extracting;
    std::uint64_t sum = 0;
    do {
        // In a do-while loop, continue goes to the condition, so Advance still runs and the walk
        // moves on. CopyKeptEntries and FindFile depend on this too.
        if (m_entryRefused || (packing && SkipListLeavesOut(m_skipList, m_entry.name)) ||
            !FilterSelects(filter, m_entry.name))
            continue;
        sum += m_entry.size;
        if (!everything)
            break;
    } while (Advance());
    Reopen();
    return sum;
}

bool CUnzipZip::CreateFolder(const wxString* folder) const
{
    return FolderTextGiven(folder);
}

bool CUnzipZip::CreateFilePath(const wxString* filePath) const
{
    return CreateFolderPart(filePath);
}

// Counts what the walk reaches, folders and refused entries included, and then returns to the
// first entry. A read error ends the count early.
int CUnzipZip::GetFileCount()
{
    if (!Reopen())
        return 0;
    int count = 0;
    do
        ++count;
    while (Advance());
    Reopen();
    return count;
}

// ext is given without its dot; an empty one accepts the first entry, whatever its type. When
// nothing matches, the walk has run out and there is no current entry.
bool CUnzipZip::GotoFirstFile(const wxString& ext)
{
    if (!Reopen())
        return false;
    if (ext.empty() || AfterFirstDot(m_entry.name) == ext)
        return true;
    return GotoNextFile(ext);
}

bool CUnzipZip::GotoNextFile(const wxString& ext)
{
    while (Advance())
        if (ext.empty() || AfterFirstDot(m_entry.name) == ext)
            return true;
    return false;
}

bool CUnzipZip::FindFile(wxString& name, int& isFolder, int skipFirst, std::uint64_t& size,
                         std::uint64_t& dosDate)
{
    if (!Reopen())
        return false;
    bool skipping = skipFirst != 0;
    do {
        if (m_entryRefused || (!name.empty() && !m_entry.name.Contains(name)))
            continue;
        if (skipping) {
            skipping = false;
            name.clear();
            continue;
        }
        name = m_entry.name;
        isFolder = m_entry.type == ArchiveEntryType::Folder ? 1 : 0;
        size = m_entry.size;
        dosDate = DosDateTime(m_entry.mtime);
        // Comes after the results are copied out, since reopening overwrites m_entry.
        Reopen();
        return true;
    } while (Advance());
    return false;
}

// The folder serves UnzipFile calls that pass none. InitUnzip clears it, so it has to be set after
// that call.
bool CUnzipZip::SetOutputFolder(const wxString& folder)
{
    if (!wxDirExists(folder))
        return false;
    m_outputFolder = folder;
    return true;
}

// No output folder is made up beside the archive: an unpack names its folder.
bool CUnzipZip::InitUnzip(const wxString& path)
{
    m_outputFolder.clear();
    m_topFolderEntry.clear();
    return OpenUnzip(path);
}

// Gives up the new archive where CloseZip would commit it. Safe to call with nothing being
// written.
void CUnzipZip::AbortZip()
{
    if (m_zipHandle)
        m_zipHandle->Abort();
    m_zipHandle.reset();
    m_zipPath.clear();
    m_zipInfo = Z_FileInfo();
    m_rootFolder.clear();
}

bool CUnzipZip::OpenZip(const wxString& path, const wxString* rootFolder, int)
{
    // An archive still being written is committed here, not dropped; call AbortZip first to
    // discard it.
    CloseZip();
    if (path.empty())
        return false;
    m_zipPath = path;
    m_zipHandle = std::make_unique<ArchiveWriter>(path, ZipKindOf(path));
    ArchiveWriter::Options options;
    options.protection = m_protection;
    // Reads m_password when the library asks, not when the archive is begun, so a password typed
    // in the meantime is the one used.
    options.password = [this](wxString& password) {
        password = m_password;
        return !password.empty();
    };
    options.backup = ArchiveBackupSettings::FromConfig(*zdConfig::Instance());
    if (!m_zipHandle->Begin(options)) {
        Problem(m_zipHandle->Error());
        m_zipHandle.reset();
        return false;
    }
    // Without a root folder the archive's own folder is taken: "/a/b.zip" gives "/a". An existing
    // folder gives its parent, so "/x/src" gives "/x"; other text is kept as it is, and an empty
    // one leaves the root empty.
    if (!rootFolder)
        m_rootFolder = path.BeforeLast('/');
    else if (!rootFolder->empty())
        m_rootFolder = wxDirExists(*rootFolder) ? rootFolder->BeforeLast('/') : *rootFolder;
    return true;
}

// True when there was nothing to commit. The counters are reset whatever the outcome, so
// GetFileInfoZip has to be called before this.
bool CUnzipZip::CloseZip()
{
    bool closed = true;
    if (m_zipHandle) {
        wxString backup;
        bool made = false;
        closed = m_zipHandle->Commit(backup, made);
        if (!closed)
            Problem(m_zipHandle->Error());
        else if (made)
            m_backupCreated = true;
    }
    m_zipHandle.reset();
    m_zipPath.clear();
    m_zipInfo = Z_FileInfo();
    m_rootFolder.clear();
    return closed;
}

// An empty path only completes the current archive and returns that result. Otherwise the answer
// is that of opening the new one.
bool CUnzipZip::InitZip(const wxString& path, const wxString* rootFolder, int append)
{
    m_zipPath.clear();
    const bool closed = CloseZip();
    return path.empty() ? closed : OpenZip(path, rootFolder, append);
}

bool CUnzipZip::UnzipFileToZip(wxString name, UZ_FileInfo_ZD)
{
    // name only has to be present; the entry is copied under its stored name. A refused entry may
    // come without a usable name and is still copied.
    if (!m_unzipHandle || !m_atEntry || !m_zipHandle || (name.empty() && !m_entryRefused))
        return false;
    m_entryDataUsed = true;
    if (!m_zipHandle->CopyEntry(*m_unzipHandle, m_entry, m_entryRefused,
                                [this] { return StopRequested(); }))
        return Problem(_("Cannot add file to zip archive.") + "\n" + m_zipHandle->Error());
    return true;
}

// Decides the one protection of the new archive from the entries it keeps.
bool CUnzipZip::ProtectionForRepack(const wxString& archivePath, const StagedItems::Names& staged)
{
    // A reader of its own leaves the shared cursor alone. It does not ask for the root entry, so
    // place counts the named entries from 0 just as CopyKeptEntries does; the two counts must
    // agree for Replaces to answer alike.
    ArchiveReader reader;
    if (!reader.Open(archivePath, ZipKindOf(archivePath)))
        return Problem(reader.Error());
    std::set<EntryProtection> kept;
    bool anyAes = false;
    ArchiveEntry entry;
    int place = 0;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;
         ++place) {
        if (step == ArchiveReader::Step::Failed)
            return Problem(reader.Error());
        // Looks at departing entries too: if every file is replaced and a password is given, one
        // former AES entry is enough to make the new archive AES.
        anyAes = anyAes || entry.protection == EntryProtection::Aes;
        const bool folder = entry.type == ArchiveEntryType::Folder;
        const bool leaves = step == ArchiveReader::Step::Entry &&
                            (SkipListLeavesOut(m_skipList, entry.name) ||
                             StagedItems::Replaces(staged, entry.name, folder, place));
        // Folders have no say, or a plain folder entry beside AES files would count as a second
        // kind and block the rewrite. A refused entry does count, since it is copied.
        if (!leaves && !folder)
            kept.insert(entry.protection);
    }
    if (kept.size() > 1)
        return Problem(_("The archive's entries are protected in different ways; it cannot "
                         "be rewritten without weakening one of them."));
    // One kept kind decides even when a password was given: if the kept files are plain, added
    // files are plain too.
    if (!kept.empty())
        m_protection = *kept.begin();
    else if (!m_password.empty())
        m_protection = anyAes ? EntryProtection::Aes : EntryProtection::Traditional;
    else
        m_protection = EntryProtection::None;
    return true;
}

bool CUnzipZip::CopyKeptEntries(const StagedItems::Names& staged)
{
    m_keptFolders.clear();
    // With no first entry, Complete() separates an empty archive, which may be rewritten, from one
    // that could not be read.
    if (!m_atEntry)
        return m_unzipHandle->Complete() || Problem(m_unzipHandle->Error());
    int place = -1;
    do {
        // The root stays as it was and takes no place among the named entries.
        if (!m_entryRefused && m_entry.name.empty()) {
            m_entryDataUsed = true;
            if (!m_zipHandle->CopyEntry(*m_unzipHandle, m_entry, false,
                                        [this] { return StopRequested(); }))
                return Problem(m_zipHandle->Error());
            continue;
        }
        ++place;
        const bool folder = m_entry.type == ArchiveEntryType::Folder;
        // Tested before the replacement, so a deleted entry's place is not refilled; a staged file
        // of that name is added later by AddFolderToZip.
        if (!m_entryRefused && SkipListLeavesOut(m_skipList, m_entry.name))
            continue;
        if (!m_entryRefused && StagedItems::Replaces(staged, m_entry.name, folder, place)) {
            // The staged file takes the old entry's place in the order. AddStagedFile records it,
            // which keeps AddFolderToZip from storing it a second time. Without a staged file of
            // that name the old entry is simply dropped.
            const auto file = staged.files.find(m_entry.name);
            if (file != staged.files.end() && !AddStagedFile(file->second, m_entry.name))
                return false;
            continue;
        }
        UZ_FileInfo_ZD info;
        wxString name;
        GetFileInfoUnzip(info, &name);
        if (!UnzipFileToZip(name, info))
            return false;
        // Remembered so that a staged folder of the same name does not get a second entry.
        if (folder && !m_entryRefused)
            m_keptFolders.insert(m_entry.name);
    } while (Advance());
    return m_unzipHandle->Complete() || Problem(m_unzipHandle->Error());
}

bool CUnzipZip::UpdateZip(const wxString& tempFolder, const wxString& archivePath,
                          const wxString& stagingFolder, const wxString& password, std::uint64_t,
                          std::uint64_t stagedBytes, zdxList<stMergeOperations>& operations,
                          bool stagedEmptyFile)
{
    m_problems.Clear();
    m_password = password;
    m_skipList.RemoveAll();
    // An empty staged file adds nothing to stagedBytes, so it needs its own flag to cause a
    // rewrite.
    bool rebuild = stagedBytes != 0 || stagedEmptyFile;
    bool repack = rebuild;
    for (__zdxNode at = operations.HeadPosition(); at; at = operations.NextPosition(at)) {
        const stMergeOperations& operation = operations.ElementAt(at);
        if (operation.path != archivePath)
            continue;
        if (operation.kind == ZD_MERGE_OP_DELETE) {
            m_skipList.AddTail(operation.name);
            rebuild = repack = true;
        } else if (operation.kind == ZD_MERGE_OP_COPY_IN) {
            repack = true;
        }
    }
    if (!repack)
        return true;
    // Only copy-in operations were found and nothing is staged or deleted: the archive is opened
    // to see that it can be read, and left unchanged.
    if (!rebuild) {
        const bool opened = OpenUnzip(archivePath);
        CloseUnzip();
        return opened;
    }
    StagedItems::Names staged = StagedItems::NamesBelow(stagingFolder);
    wxString unreadable;
    if (!StagedItems::NoteLastPlaces(staged, archivePath, ZipKindOf(archivePath), unreadable))
        return Problem(unreadable);
    if (!ProtectionForRepack(archivePath, staged))
        return false;
    // Must precede OpenUnzip, which then keeps the root entry and tries the remembered password.
    // ProtectionForRepack has already run, since OpenZip passes m_protection to the writer.
    m_repacking = true;
    StagedItems added;
    m_staged = &added;
    std::uint64_t counter = 0;
    m_done = [this] { return m_zipHandle ? m_zipHandle->DataWritten() : 0; };
    // The order matters: copying the kept entries records the folders and staged files already
    // stored, which AddFolderToZip then passes over. The first failure skips the remaining steps.
    const bool ok = OpenUnzip(archivePath) && OpenZip(archivePath, &tempFolder, 1) &&
                    CopyKeptEntries(staged) &&
                    (stagingFolder.empty() || !wxDirExists(stagingFolder) ||
                     AddFolderToZip(stagingFolder, wxString(), counter, 1, 0));
    m_done = nullptr;
    m_staged = nullptr;
    m_repacking = false;
    CloseUnzip();
    if (!ok) {
        AbortZip();
        return false;
    }
    if (!CloseZip())
        return false;
    // Reached only after the commit, so a rewrite that fails leaves the staged items where they
    // are.
    added.RemoveAdded();
    return true;
}

bool CUnzipZip::AddFolderToZip(const wxString& folder, const wxString& prefix,
                               std::uint64_t& byteCounter, int topLevel, int noFolderEntries)
{
    if (!m_zipHandle)
        return false;
    // Set at the top level only and handed down through the recursion, so it holds for the whole
    // tree.
    if (topLevel && m_zipHandle->Kind() == ArchiveKind::Jar)
        noFolderEntries = 1;
    std::vector<StagedItem> items;
    if (!StagedItems::List(folder, items))
        return Problem(wxString::Format(_("Cannot read %s."), folder));
    for (const StagedItem& item : items) {
        if (item.name == ".")
            continue;
        if (StopRequested())
            return Problem(_("Stopped."));
        if (item.folder) {
            const wxString name = prefix + item.name;
            if (!noFolderEntries && !m_keptFolders.count(name) &&
                !m_zipHandle->AddFolder(name, item.mtime, item.mode))
                return Problem(m_zipHandle->Error());
            if (m_staged)
                m_staged->Added(item.path, true);
            if (!AddFolderToZip(WithSlash(item.path), name + "/", byteCounter, 0, noFolderEntries))
                return false;
            continue;
        }
        if (m_staged && m_staged->WasAdded(item.path))
            continue;
        std::uint64_t bytes = 0;
        if (!AddStagedFile(item.path, prefix + item.name, &bytes))
            return false;
        // Adds to the caller's count without resetting it. Files already stored in an old entry's
        // place are not included.
        byteCounter += bytes;
    }
    return true;
}

// A staged file stored whole, or the repack fails: a file left out would be lost
// with the staging folder.
bool CUnzipZip::AddStagedFile(const wxString& path, const wxString& name, std::uint64_t* added)
{
    struct stat info;
    // lstat does not follow links, so a symbolic link is not a regular file here and makes the
    // step fail.
    const bool readable = ::lstat(Native(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
    const std::uint64_t bytes = AddFileToZip(path, name);
    // AddFileToZip returns 0 both for a failure and for an empty file. The size comparison exposes
    // a failed 5-byte file, but for an empty one 0 equals 0 and only the writer's error text
    // tells. A file whose size changed after lstat fails as well.
    if (!readable || bytes != static_cast<std::uint64_t>(info.st_size) ||
        !m_zipHandle->Error().empty())
        return Problem(_("Cannot add file to zip archive.") + "\n" +
                       (m_zipHandle->Error().empty() ? wxString::Format(_("Cannot read %s."), path)
                                                     : m_zipHandle->Error()));
    if (m_staged)
        m_staged->Added(path, false);
    if (added)
        *added = bytes;
    return true;
}

std::uint64_t CUnzipZip::AddFileToZip(const wxString& path, wxString name)
{
    if (path.empty() || name.empty() || !m_zipHandle)
        return 0;
    std::uint64_t bytes = 0;
    const bool added = m_zipHandle->AddFile(
        path, name, [this] { return StopRequested(); }, bytes);
    // The counters also take in an attempt that failed, with the bytes stored up to then, while
    // the return value reports bytes only for a file added whole.
    ++m_zipInfo.filesAdded;
    m_zipInfo.bytesAdded += bytes;
    return added ? bytes : 0;
}

void CUnzipZip::PrepareSourcePath(wxString& path) const
{
    if (path.empty() || path.Contains(":"))
        return;
    path = wxFileName(wxString(), m_rootFolder, path).GetFullPath();
}
