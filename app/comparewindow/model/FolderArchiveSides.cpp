/*
 * Lets up to three sides of a session be archives: entries are unpacked on demand into one folder
 * per side, and changed sides are packed back. PrepareEntry brings an entry to the disk and
 * NoteUnpacked records the stamp of each file written; a later difference from that stamp is what
 * counts as an edit. RepackChanged then hands the edited and copied-in files, with the queued
 * operations, to the zip or tar writer. m_work is held through an unpack or a repack, m_lock only
 * around the state of the sides. Where both are needed m_work is taken first, and methods that
 * take m_lock themselves are called without it.
 */
#include "comparewindow/model/FolderArchiveSides.h"

#include "ArchivesModule/ArchiveKind.h"
#include "ArchivesModule/CUnzipZip.h"
#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "comparewindow/model/FolderArchivePaths.h"
#include "files/ArchiveKinds.h"
#include "files/FolderCreation.h"
#include "folders/ReaderArchiveLister.h"
#include "platform/ConfinedFolder.h"
#include "platform/TreeRemoval.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

std::string Bytes(const wxString& path)
{
    return NativeBytes(path.ToStdWstring());
}

wxString WithSlash(const wxString& path)
{
    return path.EndsWith("/") ? path : path + "/";
}

// Whatever is neither zip nor rar counts as tar, so the caller must first make sure that the side
// is an archive.
UnpackKind KindOf(ArchiveFamily family)
{
    return family == ArchiveFamily::Zip   ? UnpackKind::Zip
           : family == ArchiveFamily::Rar ? UnpackKind::Rar
                                          : UnpackKind::Tar;
}

// lstat looks at the link itself, so a link to a folder does not pass as a folder.
bool Exists(const wxString& path, bool folder)
{
    struct stat info;
    if (::lstat(Bytes(path).c_str(), &info) != 0)
        return false;
    return folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

// relative ("a/b/name", checked) is a file (or a folder) below root, reached without
// following a link.
bool ExistsBelow(const wxString& root, const wxString& relative, bool folder)
{
    zdPlatform::ConfinedFolder at;
    if (!at.OpenRoot(Bytes(root), nullptr))
        return false;
    // Empty parts are dropped, so "a/b/" and "a/b" both give "a" and "b". Every part but the last
    // is entered from the folder before it; the last is only examined.
    const wxArrayString parts = wxStringTokenize(relative, "/", wxTOKEN_STRTOK);
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        zdPlatform::ConfinedFolder sub;
        if (!at.Enter(Bytes(parts[i]), sub, nullptr))
            return false;
        at = std::move(sub);
    }
    // An empty relative path means the root itself, which is a folder and has just been opened.
    if (parts.empty())
        return folder;
    struct stat info;
    if (::fstatat(at.Descriptor(), Bytes(parts.Last()).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    return folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

// A stored name without its leading "./" and its trailing "/".
std::string BareName(std::string name)
{
    // "./a/b/" becomes "a/b", and "./" becomes empty. Archives store the same folder in these
    // different forms, so both sides of a comparison go through here.
    while (name.compare(0, 2, "./") == 0)
        name.erase(0, 2);
    while (!name.empty() && name.back() == '/')
        name.pop_back();
    return name;
}

// The archive lists the folder relative ("a/b/", as stored, "./" and "/" aside).
bool ListsFolder(const wxString& archive, uint64_t typeCode, const wxString& relative)
{
    // The archive's own root has no bare name and is reported as not listed.
    const std::string folder = BareName(Bytes(relative));
    if (folder.empty())
        return false;
    const ArchiveListing listing = ReaderArchiveLister().List(archive, typeCode);
    for (const ArchiveListEntry& entry : listing.entries)
        if (entry.kind == ArchiveEntryKind::Folder && BareName(entry.name) == folder)
            return true;
    return false;
}

// The folder name ("a/b", checked) below root, reached without following a link.
bool EnterBelow(const wxString& root, const std::string& name, zdPlatform::ConfinedFolder& at)
{
    // On success at stays open on the folder reached, so the caller can work on its descriptor
    // without resolving the path again. After a failure it may stand on a folder halfway and must
    // not be used.
    if (!at.OpenRoot(Bytes(root), nullptr))
        return false;
    const wxArrayString parts = wxStringTokenize(FromNativeBytes(name), "/", wxTOKEN_STRTOK);
    for (const wxString& part : parts) {
        zdPlatform::ConfinedFolder sub;
        if (!at.Enter(Bytes(part), sub, nullptr))
            return false;
        at = std::move(sub);
    }
    return true;
}

// An unpack makes the folders as it writes their files: the folder relative, each below
// it and those above it (whose entries the unpack changed) take the time the archive
// gives them, so a copy of them keeps it as a copy of a folder on the disk does.
void DateUnpackedFolders(const wxString& archive, uint64_t typeCode, const wxString& root,
                         const wxString& relative)
{
    const std::string folder = BareName(Bytes(relative));
    const ArchiveListing listing = ReaderArchiveLister().List(archive, typeCode);
    for (const ArchiveListEntry& entry : listing.entries) {
        // With folder "a/b" the entries "a", "a/b" and "a/b/c" are taken and "a/bc" is not,
        // because the compared prefixes end in "/". An empty folder takes every listed folder.
        const std::string name = BareName(entry.name);
        const bool onPath = folder.empty() || name == folder ||
                            name.compare(0, folder.size() + 1, folder + "/") == 0 ||
                            folder.compare(0, name.size() + 1, name + "/") == 0;
        zdPlatform::ConfinedFolder at;
        if (entry.kind != ArchiveEntryKind::Folder || name.empty() || !onPath ||
            entry.mtimeMs <= 0 || !EnterBelow(root, name, at))
            continue;
        // 1500 ms become 1 s and 500000000 ns. UTIME_OMIT leaves the access time alone. The result
        // is not looked at: a folder that refuses the time keeps the one it has.
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {entry.mtimeMs / 1000, (entry.mtimeMs % 1000) * 1000000}};
        ::futimens(at.Descriptor(), times);
    }
}

// The folder holds at least one entry.
bool HoldsEntries(const wxString& folder)
{
    // An empty path, or a folder that cannot be opened, counts as holding nothing.
    DIR* dir = folder.empty() ? nullptr : ::opendir(Bytes(folder).c_str());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// What the writers are told of the unpack folder: its bytes, and whether anything
// without bytes was staged (an empty file, or folders alone: a copied empty folder
// must reach the archive too).
struct Staged
{
    wxString folder;
    uint64_t bytes = 0;
    bool emptyItems = false;
};

Staged StagedIn(const wxString& unpackFolder)
{
    Staged staged;
    staged.folder = unpackFolder.empty() ? wxString() : WithSlash(unpackFolder);
    // The call also sets emptyItems when it meets a file of 0 bytes.
    staged.bytes = GetDirDetails(staged.folder, &staged.emptyItems, "");
    // A staged folder "new/" without files gives 0 bytes and no empty file, so only this second
    // test reports it.
    staged.emptyItems = staged.emptyItems || (staged.bytes == 0 && HoldsEntries(staged.folder));
    return staged;
}

// One unpack or repack shown in the session's progress; false from Told stops the work.
class WorkProgress
{
public:
    // Without a maker, or when the maker gives nothing, there is no reporter: the work then runs
    // unseen and cannot be stopped from here.
    WorkProgress(const FolderArchiveSides::ProgressMaker& make, uint64_t total,
                 const wxString& message)
        : m_reporter(make ? make() : nullptr)
    {
        if (m_reporter)
            m_reporter->SetInitData(total, message, 1, false);
    }
    ByteProgress Told()
    {
        // The callback holds this object's address, so the object must outlive its use. A stop is
        // kept: once setIncrement has refused, it is not asked again and each later call answers
        // false too.
        return [this](uint64_t done) {
            m_stopped = m_stopped || (m_reporter && !m_reporter->setIncrement(done));
            return !m_stopped;
        };
    }
    // A stopped run ends as aborted, not as failed.
    bool Finish(bool ok)
    {
        // Success is tested first, so work that still completed after a stop was asked for is
        // shown as done.
        if (m_reporter)
            m_reporter->SetComplete(ok ? 2 : m_stopped ? 5 : 3);
        return ok;
    }
    bool Stopped() const { return m_stopped; }

private:
    std::unique_ptr<zdxProgressReporter> m_reporter;
    bool m_stopped = false;
};

// The bytes below entry ("" or a folder ending in "/": everything there) of an archive.
bool WholeFolder(const wxString& entry)
{
    return entry.empty() || entry.EndsWith("/");
}

// Joins the problems one to a line. The fallback text makes sure that a failure never reaches the
// user without a reason.
wxString ProblemsText(const wxArrayString& problems)
{
    wxString text;
    for (const wxString& problem : problems)
        text += (text.empty() ? "" : "\n") + problem;
    return text.empty() ? _("The archive could not be read.") : text;
}

} // namespace

FolderArchiveSides::FolderArchiveSides(UnpackFolders unpackFolders, int sessionId)
    : m_unpackFolders(std::move(unpackFolders)), m_sessionId(sessionId)
{
}

void FolderArchiveSides::SetSide(int side, uint64_t typeCode, const wxString& archivePath)
{
    // Setting the same archive again returns early and keeps its unpack folder, password and
    // edits. Any other value removes the unpack folder with whatever is in it, so edits that are
    // still wanted must be packed before.
    if (!Valid(side))
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    Side& s = m_sides[side - 1];
    if (s.typeCode == typeCode && s.archivePath == archivePath)
        return;
    // A type that is no archive is stored as 0 with an empty path, so a nonzero typeCode is all
    // that other methods need to test.
    s.typeCode = IsArchive(typeCode) ? typeCode : 0;
    s.archivePath = s.typeCode ? archivePath : wxString();
    // What was unpacked from the old archive must never be packed into the new one.
    if (!s.unpackFolder.empty())
        zdPlatform::RemoveTree(Bytes(s.unpackFolder));
    s.unpackFolder.clear();
    s.password.clear();
    s.changed = false;
    s.unpacked.clear();
    s.wholeFolders.clear();
    s.readFailures.clear();
}

ArchiveFamily FolderArchiveSides::Family(int side) const
{
    // A side outside the valid range and a side of no known archive type both give None, which
    // PrepareEntry takes as a plain folder side.
    if (!Valid(side))
        return ArchiveFamily::None;
    std::lock_guard<std::mutex> hold(m_lock);
    const uint64_t code = m_sides[side - 1].typeCode;
    if (IsRarArchive(code))
        return ArchiveFamily::Rar;
    if (IsZipArchive(code) || IsJarArchive(code))
        return ArchiveFamily::Zip;
    if (IsTarArchive(code) || IsTarGZArchive(code) || IsTarBZArchive(code))
        return ArchiveFamily::Tar;
    return ArchiveFamily::None;
}

bool FolderArchiveSides::IsWritable(int side) const
{
    if (!Valid(side))
        return false;
    std::lock_guard<std::mutex> hold(m_lock);
    const uint64_t code = m_sides[side - 1].typeCode;
    // The tar writer does not write bzip2-compressed tar archives; a single file is
    // compressed again whole.
    return IsZipArchive(code) || IsJarArchive(code) || IsTarArchive(code) || IsTarGZArchive(code) ||
           IsSingleFileKind(ArchiveKindOfPath(m_sides[side - 1].archivePath));
}

wxString FolderArchiveSides::ArchivePath(int side) const
{
    if (!Valid(side))
        return wxString();
    std::lock_guard<std::mutex> hold(m_lock);
    return m_sides[side - 1].archivePath;
}

uint64_t FolderArchiveSides::TypeCode(int side) const
{
    if (!Valid(side))
        return 0;
    std::lock_guard<std::mutex> hold(m_lock);
    return m_sides[side - 1].typeCode;
}

// Accepts the path with or without one trailing "/". When two sides show the same archive the
// lower side is returned; 0 means that no side matches.
int FolderArchiveSides::SideOfArchive(const wxString& path) const
{
    const wxString bare = path.EndsWith("/") ? path.Left(path.length() - 1) : path;
    std::lock_guard<std::mutex> hold(m_lock);
    for (int side = 1; side <= 3; ++side) {
        const Side& s = m_sides[side - 1];
        if (s.typeCode && s.archivePath == bare)
            return side;
    }
    return 0;
}

wxString FolderArchiveSides::UnpackFolder(int side)
{
    if (!Valid(side) || !IsArchiveSide(side))
        return wxString();
    // Family takes m_lock itself and the mutex is not recursive, so the kind is found before the
    // lock is held.
    const UnpackKind kind = KindOf(Family(side));
    std::lock_guard<std::mutex> hold(m_lock);
    Side& s = m_sides[side - 1];
    // A folder that has vanished from the disk is replaced by a new one. The callback runs with
    // m_lock held, so it must not call back into a method here that takes the lock.
    if (s.unpackFolder.empty() || !Exists(s.unpackFolder, true))
        s.unpackFolder = m_unpackFolders ? m_unpackFolders(side, kind) : wxString();
    return s.unpackFolder;
}

int FolderArchiveSides::PrepareForChangingArchive(int side, const wxString& name, wxString& path,
                                                  const wxString& parentPath, int create,
                                                  wxString* folderOut, wxString* why)
{
    return PrepareEntry(side, name, path, parentPath, create, folderOut, why, false);
}

// Turns an address in an archive into a working copy and returns 1, or returns 0 with the reason
// in why. With archive "/x/a.zip", parentPath "/x/a.zip/docs/", name "r.txt" and unpack folder
// "/t/u", path becomes "/t/u/docs/r.txt" and folderOut "/t/u/docs/". An empty name asks for the
// folder with everything below it. A side that is no archive returns 1 and leaves path alone.
int FolderArchiveSides::PrepareEntry(int side, const wxString& name, wxString& path,
                                     const wxString& parentPath, int create, wxString* folderOut,
                                     wxString* why, bool rememberedFirst)
{
    wxString reason;
    if (!Valid(side))
        return 0;
    const ArchiveFamily family = Family(side);
    if (family == ArchiveFamily::None)
        return 1;
    const wxString archive = ArchivePath(side);
    ArchiveEntryPlace place;
    int result = 0;
    const wxString folder = UnpackFolder(side);
    if (!ArchiveEntryOf(archive, parentPath, name, place)) {
        reason = wxString::Format(_("%s does not name an entry inside the archive %s."),
                                  parentPath + name, archive);
    } else if (folder.empty()) {
        reason = wxString::Format(_("No folder to unpack %s into."), archive);
    } else {
        const wxString working = WithSlash(folder) + place.relative;
        // Keeps a second unpack, or a repack, from working in the same folder at the same time. It
        // is taken after Family, ArchivePath and UnpackFolder are done, and held until the stamps
        // are recorded.
        std::lock_guard<std::mutex> work(m_work);
        // Four cases follow. With create only the folders above the entry are made. Otherwise a
        // copy already there is used again, unless it is stale or is a folder that was not
        // unpacked whole. A folder with edited files below is refused, because unpacking over it
        // would lose them. Everything else is unpacked.
        bool ready = false;
        if (create) {
            // The folders leading to the entry, never through a link.
            AddIntermediateFolders(WithSlash(folder), place.relative);
            ready = ExistsBelow(folder, place.relative, true);
            if (!ready)
                reason = wxString::Format(_("The folder %s cannot be made."), working);
            // Paths that a copy is about to write are remembered, so that DropStoppedChanges can
            // take them away if the packing is stopped.
            std::lock_guard<std::mutex> hold(m_lock);
            if (ready)
                m_sides[side - 1].copiedIn.insert(working + name);
        } else if (ExistsBelow(folder, place.relative + name, name.empty()) &&
                   (!name.empty() || UnpackedWhole(side, place.relative)) &&
                   !IsStale(side, working + name))
            ready = true; // unpacked before: it may hold changes not packed yet
        else if (name.empty() && EditedBelow(side, working))
            reason = wxString::Format(_("%s holds changes not yet written into the archive %s."),
                                      parentPath, archive);
        else {
            // A file, or a folder with everything below it.
            const std::map<wxString, FileStamp> before = StampsBelow(working + name);
            // A folder is passed without its closing "/": "docs/" goes in as "docs", and the
            // archive's root stays empty. The stamps taken just before let NoteUnpacked tell the
            // files written now from those that were already there.
            const bool unpacked =
                Unpack(side, name.empty() ? place.relative.BeforeLast('/') : place.entry, reason,
                       rememberedFirst);
            // Also what a failed unpack wrote before it failed is a copy, no change.
            NoteUnpacked(side, before, StampsBelow(working + name));
            // A successful unpack does not prove that the entry exists, so the disk is asked.
            ready = unpacked && ExistsBelow(folder, place.relative + name, name.empty());
            // A folder entry makes nothing when unpacked: a folder that holds nothing is
            // made here, as the archive lists it.
            if (unpacked && !ready && name.empty() &&
                ListsFolder(archive, TypeCode(side), place.relative)) {
                AddIntermediateFolders(WithSlash(folder), place.relative);
                ready = ExistsBelow(folder, place.relative, true);
            }
            // Dates come last, because writing files into a folder changes its time.
            // DateUnpackedFolders gets its type through TypeCode, which takes m_lock, so the lock
            // follows it. The remembered folder lets later requests at or below it use the copies.
            if (ready && name.empty()) {
                DateUnpackedFolders(archive, TypeCode(side), folder, place.relative);
                std::lock_guard<std::mutex> hold(m_lock);
                m_sides[side - 1].wholeFolders.insert(place.relative);
            }
        }
        // No reason by now means that the unpack itself reported no problem but the entry did not
        // appear.
        if (!ready && reason.empty())
            reason = wxString::Format(_("The archive %s has no entry %s."), archive, place.entry);
        // path is replaced only on success; after a failure the caller still has the address it
        // passed in.
        if (ready) {
            path = working + name;
            if (folderOut)
                *folderOut = working;
            result = 1;
        }
    }
    if (!result && folderOut)
        folderOut->clear();
    if (why)
        *why = reason;
    return result;
}

// Replaces a path inside one of the archive sides by the path of an unpacked copy. A path inside
// none of them is left as it is and returns true, so callers can pass any path.
bool FolderArchiveSides::ReadableCopy(wxString& path, wxString* why)
{
    for (int side = 1; side <= 3; ++side) {
        const wxString archive = ArchivePath(side);
        if (archive.empty() || !IsArchiveSide(side) || !path.StartsWith(WithSlash(archive)))
            continue;
        // An entry not had (its password not given, an archive that does not unpack) is
        // not asked for or tried again by the run's next look at it.
        const wxString entry = path;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            // Failures are filed under the address inside the archive, which is why it was copied
            // before path could be rewritten.
            const std::map<wxString, wxString>& failures = m_sides[side - 1].readFailures;
            const auto failure = failures.find(entry);
            if (failure != failures.end()) {
                if (why)
                    *why = failure->second;
                return false;
            }
        }
        wxString reason;
        // "/x/a.zip/docs/r.txt" is split into the name "r.txt" and the parent "/x/a.zip/docs/". A
        // path ending in "/" gives an empty name and so asks for the whole folder.
        if (PrepareForChangingArchive(side, path.AfterLast('/'), path, path.BeforeLast('/') + "/",
                                      0, nullptr, &reason) == 1)
            return true;
        if (reason.empty())
            reason = _("It could not be unpacked.");
        std::lock_guard<std::mutex> hold(m_lock);
        m_sides[side - 1].readFailures[entry] = reason;
        if (why)
            *why = reason;
        return false;
    }
    return true;
}

// Until this is called, an entry that failed once keeps returning its first reason from
// ReadableCopy without a new attempt.
void FolderArchiveSides::ForgetReadFailures()
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (Side& side : m_sides)
        side.readFailures.clear();
}

// Runs with m_work held by PrepareEntry, which has also made sure of the unpack folder. The side's
// state is copied out first, so m_lock is free during the long work.
bool FolderArchiveSides::Unpack(int side, const wxString& entry, wxString& why,
                                bool rememberedFirst)
{
    Side s;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        s = m_sides[side - 1];
    }
    wxString out = s.unpackFolder;
    bool ok = false;
    const int all = WholeFolder(entry) ? 1 : 0;
    const wxString message = wxString::Format(_("Unpacking %s"), s.archivePath.AfterLast('/'));
    if (Family(side) == ArchiveFamily::Zip) {
        CUnzipZip zip(m_sessionId, false);
        // The total serves the progress alone, so the archive is not opened to count when no
        // progress is shown.
        uint64_t total = 0;
        if (m_makeProgress && zip.OpenUnzip(s.archivePath))
            total = zip.GetZipDetails(entry, 0, all);
        zip.CloseUnzip();
        WorkProgress progress(m_makeProgress, total, message);
        zip.SetProgress(progress.Told());
        if (rememberedFirst)
            zip.ReadWithGivenPassword();
        ok = progress.Finish(zip.Unzip(s.password, s.archivePath, &out, 0, entry));
        zip.CloseUnzip();
        if (!ok)
            why = ProblemsText(zip.Problems());
        std::lock_guard<std::mutex> hold(m_lock);
        // The password the reader ends with is kept for the side, and the next unpack or repack of
        // this zip starts with it.
        m_sides[side - 1].password = zip.m_password;
    } else {
        // Rar sides come this way too: everything that is not of the zip family is read by this
        // class.
        zdxTarUntar tar(m_sessionId, false);
        const uint64_t total =
            m_makeProgress ? tar.GetArchiveDetails(entry, s.archivePath, 0, all) : 0;
        WorkProgress progress(m_makeProgress, total, message);
        tar.SetProgress(progress.Told());
        ok = progress.Finish(tar.UnPack(s.archivePath, s.password, &out, 0, entry));
        if (!ok)
            why = ProblemsText(tar.Problems());
    }
    return ok;
}

// Four values identify a state of a file. The change time is there because a program can set the
// modification time back after writing, and the inode because a file may be replaced by another of
// equal size. A missing file gives the default stamp, whose negative size StampUnpackedAsWritten
// and WriteBackEdits test for.
FolderArchiveSides::FileStamp FolderArchiveSides::StampOf(const wxString& path)
{
    FileStamp stamp;
    struct stat info;
    if (::lstat(Bytes(path).c_str(), &info) != 0)
        return stamp;
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed = static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

// Collects the stamps of the regular files at or below path; folders and links get none, and a
// missing path gives an empty map.
std::map<wxString, FolderArchiveSides::FileStamp>
FolderArchiveSides::StampsBelow(const wxString& path)
{
    std::map<wxString, FileStamp> stamps;
    // Without its trailing "/", a link in path's place is not followed either.
    const wxString bare = path.EndsWith("/") ? path.Left(path.length() - 1) : path;
    struct stat info;
    if (::lstat(Bytes(bare).c_str(), &info) != 0)
        return stamps;
    if (S_ISREG(info.st_mode)) {
        // The key is the path in the caller's form. It has to match the working paths that IsStale
        // and EditedBelow later compare with it.
        stamps[path] = StampOf(path);
        return stamps;
    }
    if (!S_ISDIR(info.st_mode))
        return stamps;
    DIR* dir = ::opendir(Bytes(path).c_str());
    if (!dir)
        return stamps;
    // The names are gathered and the folder is closed before going deeper, so a deep tree does not
    // keep one open descriptor for each level.
    std::vector<wxString> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(FromNativeBytes(name));
    }
    ::closedir(dir);
    for (const wxString& name : names)
        stamps.merge(StampsBelow(WithSlash(path) + name));
    return stamps;
}

void FolderArchiveSides::NoteUnpacked(int side, const std::map<wxString, FileStamp>& before,
                                      const std::map<wxString, FileStamp>& after)
{
    std::lock_guard<std::mutex> hold(m_lock);
    Side& s = m_sides[side - 1];
    // Read after the unpack and stored with each file, this is what IsStale compares to see
    // whether the archive has changed since.
    const FileStamp archive = StampOf(s.archivePath);
    // Maps a path to its place in the list, so a large unpack need not search the whole list for
    // each file.
    std::map<wxString, size_t> known;
    for (size_t i = 0; i < s.unpacked.size(); ++i)
        known[s.unpacked[i].path] = i;
    for (const auto& [path, stamp] : after) {
        const auto old = before.find(path);
        // An untouched file keeps its old record. If it had been edited, a fresh stamp here would
        // make the edit look like a plain copy, and it would not be packed.
        if (old != before.end() && old->second == stamp)
            continue; // not written by this unpack
        const UnpackedFile file{path, stamp, archive};
        const auto at = known.find(path);
        if (at != known.end()) {
            s.unpacked[at->second] = file;
        } else {
            known[path] = s.unpacked.size();
            s.unpacked.push_back(file);
        }
    }
}

// Clears the unpack folder of files that were only read, so the writer finds just edited and
// copied-in files there. The list is taken out under m_lock, worked on without it and put back
// reduced.
void FolderArchiveSides::DropUnpackedCopies(int side)
{
    std::vector<UnpackedFile> known;
    wxString root;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        known.swap(m_sides[side - 1].unpacked);
        // The folders are no longer complete once copies are removed, so the next request for one
        // must unpack it again.
        m_sides[side - 1].wholeFolders.clear();
        root = WithSlash(m_sides[side - 1].unpackFolder);
    }
    std::vector<UnpackedFile> kept;
    for (const UnpackedFile& file : known) {
        // Only a copy still as unpacked, reached without a link, is removed.
        const wxString relative =
            file.path.StartsWith(root) ? file.path.Mid(root.length()) : wxString();
        if (relative.empty() || !(StampOf(file.path) == file.copy) ||
            !ExistsBelow(root, relative, false)) {
            // Edited files stay on the disk and on record. A copy that has been deleted also
            // differs from its stamp, and its record stays as well.
            kept.push_back(file);
            continue;
        }
        ::unlink(Bytes(file.path).c_str());
        // Its folders came from the archive, which keeps them through its other entries.
        wxString folder = relative.BeforeLast('/');
        // For "a/b/c.txt" this tries "a/b" and then "a". rmdir refuses a folder that still holds
        // something, which ends the climb, and the empty string ends it below the root.
        while (!folder.empty() && ExistsBelow(root, folder, true) &&
               ::rmdir(Bytes(root + folder).c_str()) == 0)
            folder = folder.BeforeLast('/');
    }
    std::lock_guard<std::mutex> hold(m_lock);
    m_sides[side - 1].unpacked = std::move(kept);
}

bool FolderArchiveSides::UnpackedWhole(int side, const wxString& relative) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Stored names end in "/", so "docs/" covers "docs/sub/" but not "docs2/". The stored root is
    // empty and covers everything.
    for (const wxString& whole : m_sides[side - 1].wholeFolders) {
        if (relative.StartsWith(whole))
            return true;
    }
    return false;
}

// The list is copied so that the files can be examined without m_lock. The path should end in "/",
// as a plain prefix would also match a neighbour with a longer name.
bool FolderArchiveSides::EditedBelow(int side, const wxString& path) const
{
    std::vector<UnpackedFile> known;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        known = m_sides[side - 1].unpacked;
    }
    for (const UnpackedFile& file : known) {
        if (file.path.StartsWith(path) && !(StampOf(file.path) == file.copy))
            return true;
    }
    return false;
}

bool FolderArchiveSides::IsStale(int side, const wxString& path) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    const Side& s = m_sides[side - 1];
    for (const UnpackedFile& known : s.unpacked) {
        // Stale means that the copy is as it was unpacked while the archive is not. An edited copy
        // is not stale, so PrepareEntry uses it again and the edit survives. A path without a
        // record is not stale either.
        if (known.path == path)
            return StampOf(path) == known.copy && !(StampOf(s.archivePath) == known.archive);
    }
    return false;
}

// A copy that was deleted counts as edited, since the stamp of a missing file differs from the
// recorded one.
bool FolderArchiveSides::SideEdited(int side) const
{
    std::vector<UnpackedFile> known;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        known = m_sides[side - 1].unpacked;
    }
    for (const UnpackedFile& file : known) {
        if (!(StampOf(file.path) == file.copy))
            return true;
    }
    return false;
}

bool FolderArchiveSides::AnyUnpackedFileEdited() const
{
    return SideEdited(1) || SideEdited(2) || SideEdited(3);
}

// Files in the unpack folder can be changed without any call to this class, and the stamps bring
// that to light. This has to run before the changed flags are relied on, as RepackChanged and
// RemoveTempArchiveFolders do.
void FolderArchiveSides::MarkEditedSides()
{
    for (int side = 1; side <= 3; ++side) {
        if (SideEdited(side))
            MarkChanged(side);
    }
}

void FolderArchiveSides::MarkChanged(int side)
{
    if (!Valid(side))
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    // A side that is no archive stays unchanged, so a repack has nothing to do for it.
    m_sides[side - 1].changed = m_sides[side - 1].typeCode != 0;
}

bool FolderArchiveSides::IsChanged(int side) const
{
    if (!Valid(side))
        return false;
    std::lock_guard<std::mutex> hold(m_lock);
    return m_sides[side - 1].changed;
}

void FolderArchiveSides::AddMergeOperation(int side, const stMergeOperations& operation)
{
    {
        // The operation list belongs to m_work: an addition waits until a running unpack or repack
        // is over and cannot alter the list under a writer.
        std::lock_guard<std::mutex> work(m_work);
        m_operations.AddTail(operation);
    }
    MarkChanged(side);
}

// Adds up the bytes of the queued operations and prepares the list as it goes: each operation
// measured is written back with its kind, its size and its path split into archive and name inside
// it. The writers are handed this list, so the measuring must come before them. The caller holds
// m_work.
uint64_t FolderArchiveSides::MeasureMergeOperations(
    const wxString& archivePath,
    const std::function<uint64_t(const wxString& path, const wxString& name)>& entryBytes)
{
    wxString archives[3];
    {
        std::lock_guard<std::mutex> hold(m_lock);
        for (int side = 0; side < 3; ++side)
            archives[side] = m_sides[side].archivePath;
    }
    uint64_t total = 0;
    for (__zdxNode at = m_operations.HeadPosition(); at; at = m_operations.NextPosition(at)) {
        // Works on a copy, so an operation that is skipped below stays in the list just as it was
        // queued.
        stMergeOperations op = m_operations.ElementAt(at);
        if (!IsMergeOperationsItemToAdd(archives, archivePath, op) ||
            op.kind == ZD_MERGE_OP_INTO_PACKED)
            continue;
        if (op.kind == ZD_MERGE_OP_COPY_OUT) {
            // The leading "/" is dropped because WithSlash has already put one in: path "/t/u" and
            // name "/docs" give the filter "/t/u/docs", where a doubled slash would match no file.
            if (op.other_name.StartsWith("/"))
                op.other_name = op.other_name.Mid(1);
            op.size = GetDirDetails(op.path, nullptr, WithSlash(op.path) + op.other_name);
        } else {
            op.size = entryBytes(op.path, op.name);
        }
        total += op.size;
        m_operations.ElementAt(at) = op;
    }
    return total;
}

uint64_t FolderArchiveSides::GetMergeOperationsDetails(const wxString& archivePath)
{
    CUnzipZip zip(m_sessionId, false);
    return MeasureMergeOperations(archivePath, [&zip](const wxString& path, const wxString& name) {
        // The operations may name different archives, so the one reader is closed and opened again
        // for each. An archive that does not open counts as 0 bytes.
        zip.CloseUnzip();
        const uint64_t bytes = zip.OpenUnzip(path) ? zip.GetZipDetails(name, 0, 0) : 0;
        zip.CloseUnzip();
        return bytes;
    });
}

uint64_t FolderArchiveSides::GetMergeOperationsDetailsForTar(const wxString& archivePath)
{
    zdxTarUntar tar(m_sessionId, false);
    return MeasureMergeOperations(archivePath, [&tar](const wxString& path, const wxString& name) {
        return tar.GetArchiveDetails(name, path, 0, 0);
    });
}

// Gets a side ready for its writer and returns a copy of its state, or nothing with the reason in
// why. The copy is taken after the unedited files are dropped, and the writer can run on it
// without holding m_lock.
std::optional<FolderArchiveSides::Side> FolderArchiveSides::RepackedSide(int side, wxString& why)
{
    // The writer always gets a folder of ours, empty when nothing was staged.
    if (UnpackFolder(side).empty()) {
        why = wxString::Format(_("No folder to unpack %s into."), ArchivePath(side));
        return std::nullopt;
    }
    DropUnpackedCopies(side);
    std::lock_guard<std::mutex> hold(m_lock);
    return m_sides[side - 1];
}

bool FolderArchiveSides::ZipFileOrFolder(int side, wxString& why, bool& stopped)
{
    const std::optional<Side> repacked = RepackedSide(side, why);
    if (!repacked)
        return false;
    const Side& s = *repacked;
    // The order matters: RepackedSide has removed the unedited copies, this call gives the
    // operations their final form, and only then is the unpack folder measured.
    const uint64_t pending = GetMergeOperationsDetails(s.archivePath);
    const Staged staged = StagedIn(s.unpackFolder);
    CUnzipZip zip(m_sessionId, false);
    // The progress total is made of what the archive holds already and what is staged: 300 bytes
    // kept and 50 staged give 350.
    uint64_t kept = 0;
    if (m_makeProgress && zip.OpenUnzip(s.archivePath))
        kept = zip.GetZipDetails(wxString(), 0, 1);
    zip.CloseUnzip();
    WorkProgress progress(m_makeProgress, kept + staged.bytes,
                          _("Adding files to") + " " +
                              CreateProgresDlgArchiveCaption(s.archivePath));
    zip.SetProgress(progress.Told());
    const bool ok =
        progress.Finish(zip.UpdateZip(s.unpackFolder, s.archivePath, staged.folder, s.password,
                                      pending, staged.bytes, m_operations, staged.emptyItems));
    stopped = progress.Stopped();
    if (!ok)
        why = ProblemsText(zip.Problems());
    std::lock_guard<std::mutex> hold(m_lock);
    // Kept after a failure as well, so another attempt starts with the password last used.
    m_sides[side - 1].password = zip.m_password;
    return ok;
}

// Follows the same steps as ZipFileOrFolder with the tar writer, and does not store a password
// back.
bool FolderArchiveSides::TARFileOrFolder(int side, wxString& why, bool& stopped)
{
    const std::optional<Side> repacked = RepackedSide(side, why);
    if (!repacked)
        return false;
    const Side& s = *repacked;
    const uint64_t pending = GetMergeOperationsDetailsForTar(s.archivePath);
    const Staged staged = StagedIn(s.unpackFolder);
    zdxTarUntar tar(m_sessionId, false);
    const uint64_t kept =
        m_makeProgress ? tar.GetArchiveDetails(wxString(), s.archivePath, 0, 1) : 0;
    WorkProgress progress(m_makeProgress, kept + staged.bytes,
                          wxString::Format(_("Packing %s"), s.archivePath.AfterLast('/')));
    tar.SetProgress(progress.Told());
    const bool ok = progress.Finish(
        tar.UpdateTarArchive(s.unpackFolder, s.archivePath, s.password, pending, staged.bytes,
                             m_operations, staged.emptyItems, m_tarBackupMade, m_tarBackupName));
    stopped = progress.Stopped();
    // What the writer says of its backup is kept here and passed to the next tar repack of this
    // object.
    m_tarBackupMade = tar.m_backupCreated;
    m_tarBackupName = tar.m_backupPath;
    if (!ok)
        why = ProblemsText(tar.Problems());
    return ok;
}

bool FolderArchiveSides::AddToArchive(wxString& failures, bool stopped)
{
    // Held for the whole pass, so no entry is unpacked and no operation is queued between the
    // packing and the clearing of folders and list.
    std::lock_guard<std::mutex> work(m_work);
    const bool ok = RepackChanged(failures, stopped);
    // After a failure the changes stay in the unpack folders for another attempt; after
    // a clean pass what was only unpacked to be read goes too.
    if (!ok || stopped)
        return ok;
    RemoveUnpackFolders(false);
    m_operations.RemoveAll();
    return true;
}

bool FolderArchiveSides::WriteBackEdits(wxString& failures)
{
    // The list is made before packing, because afterwards the records no longer show which files
    // had been edited. Without an edited file nothing is written and the call succeeds.
    const std::vector<std::pair<int, wxString>> edited = EditedFiles();
    if (edited.empty())
        return true;
    {
        // The lock ends with this block. UnpackAgain goes through PrepareEntry, which takes m_work
        // itself and would otherwise wait for this thread forever.
        std::lock_guard<std::mutex> work(m_work);
        bool stopped = false;
        if (!RepackChanged(failures, stopped) || stopped)
            return false;
        // These operations are now in the archives; left in the list, they would be carried out
        // again by the next repack.
        m_operations.RemoveAll();
        StampUnpackedAsWritten();
    }
    // The writers take away the files they packed: the sessions that show them save there
    // again.
    for (const auto& [side, path] : edited)
        if (StampOf(path).size < 0)
            UnpackAgain(side, path);
    return true;
}

std::vector<std::pair<int, wxString>> FolderArchiveSides::EditedFiles() const
{
    // The lower sides come first, and a file is listed when it was changed or deleted since it was
    // unpacked.
    std::vector<std::pair<int, wxString>> edited;
    std::lock_guard<std::mutex> hold(m_lock);
    for (int side = 1; side <= 3; ++side)
        for (const UnpackedFile& file : m_sides[side - 1].unpacked)
            if (!(StampOf(file.path) == file.copy))
                edited.emplace_back(side, file.path);
    return edited;
}

void FolderArchiveSides::UnpackAgain(int side, const wxString& path)
{
    // UnpackFolder makes a new folder when the old one is gone. The path then does not lie below
    // it, and nothing is unpacked.
    const wxString root = WithSlash(UnpackFolder(side));
    if (!path.StartsWith(root))
        return;
    // Leads back from the disk to the archive: "/t/u/docs/r.txt" below "/t/u/" gives the folder
    // "docs/" and the name "r.txt", addressed as "/x/a.zip/docs/". A file at the root gets an
    // empty folder.
    const wxString relative = path.Mid(root.length());
    const wxString folder = relative.Contains("/") ? relative.BeforeLast('/') + "/" : wxString();
    wxString working;
    // The reason for a failure ends here: the archive has already been written, and the file is
    // simply not there until it is asked for again.
    wxString why;
    PrepareEntry(side, relative.AfterLast('/'), working, WithSlash(ArchivePath(side)) + folder, 0,
                 nullptr, &why, true);
}

// Makes the present files the new starting point after a clean repack. Without it the rewritten
// archive would have a new stamp and each remaining copy would look stale or still edited.
void FolderArchiveSides::StampUnpackedAsWritten()
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (Side& s : m_sides) {
        // The changed flag tells which archives were just written, so it is read before it is
        // cleared.
        if (!s.changed)
            continue;
        s.changed = false;
        const FileStamp archive = StampOf(s.archivePath);
        // A file the repack dropped as unedited is unpacked again when it is next opened.
        s.unpacked.erase(std::remove_if(s.unpacked.begin(), s.unpacked.end(),
                                        [](UnpackedFile& file) {
                                            // The stamp is refreshed while testing: a negative
                                            // size means that the file is gone and its record goes
                                            // too.
                                            file.copy = StampOf(file.path);
                                            return file.copy.size < 0;
                                        }),
                         s.unpacked.end());
        for (UnpackedFile& file : s.unpacked)
            file.archive = archive;
    }
}

// Packs every changed side, zip sides first, then tar, then rar, and goes on after a failure so
// that one bad archive does not hold back the others. The result is true only if all were written.
// The caller holds m_work.
bool FolderArchiveSides::RepackChanged(wxString& failures, bool& stopped)
{
    MarkEditedSides();
    bool ok = true;
    for (const ArchiveFamily family :
         {ArchiveFamily::Zip, ArchiveFamily::Tar, ArchiveFamily::Rar}) {
        for (int side = 1; side <= 3; ++side) {
            if (Family(side) != family || !IsChanged(side))
                continue;
            wxString why;
            bool halted = false;
            // An edit of a rar entry cannot go back: it stays in the unpack folder, said.
            const bool packed = family == ArchiveFamily::Zip   ? ZipFileOrFolder(side, why, halted)
                                : family == ArchiveFamily::Tar ? TARFileOrFolder(side, why, halted)
                                                               : RarNotWritten(why);
            if (packed)
                continue;
            ok = false;
            // A side that failed without being stopped keeps its changed flag and its files, so
            // the next call tries it again.
            if (!halted) {
                failures += wxString::Format(_("The archive %s was not written: %s"),
                                             ArchivePath(side), why) +
                            "\n";
                continue;
            }
            stopped = true;
            // Called before m_lock is taken below, as it takes that lock itself.
            DropStoppedChanges(side);
            failures += wxString::Format(_("Packing %s was stopped: the archive holds what it "
                                           "held, and the comparison shows it so. The copies "
                                           "and deletions that were to go into it were not "
                                           "made."),
                                         ArchivePath(side)) +
                        "\n";
            std::lock_guard<std::mutex> hold(m_lock);
            m_stopNote = wxString::Format(_("Stopped: %s was not written"),
                                          m_sides[side - 1].archivePath.AfterLast('/'));
        }
    }
    return ok;
}

// Undoes what was waiting to go into a side whose packing was stopped: the copied-in files, their
// records and the queued operations. Files edited in place are kept with their records, so
// MarkEditedSides finds them again at the next repack.
void FolderArchiveSides::DropStoppedChanges(int side)
{
    std::set<wxString> copied;
    wxString root;
    wxString archive;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        Side& s = m_sides[side - 1];
        // Swapping empties the side's set, so a later stop does not remove the same paths a second
        // time.
        copied.swap(s.copiedIn);
        root = WithSlash(s.unpackFolder);
        archive = s.archivePath;
        // What is removed is read again from the archive when it is opened.
        s.unpacked.erase(std::remove_if(s.unpacked.begin(), s.unpacked.end(),
                                        [&copied](const UnpackedFile& file) {
                                            // A copied path may be a folder. Its files are matched
                                            // with the slash added, so "docs" takes "docs/r.txt"
                                            // but not "docs2/r.txt".
                                            for (const wxString& path : copied)
                                                if (file.path == path ||
                                                    file.path.StartsWith(WithSlash(path)))
                                                    return true;
                                            return false;
                                        }),
                         s.unpacked.end());
        s.wholeFolders.clear();
        s.changed = false;
    }
    for (const wxString& path : copied) {
        // Only inside the unpack folder, and never through a link.
        const wxString relative = path.StartsWith(root) ? path.Mid(root.length()) : wxString();
        // For "a/b" the parent "a" is checked; for "r.txt" the parent is empty, which stands for
        // the unpack folder itself.
        if (!relative.empty() && ExistsBelow(root, relative.BeforeLast('/'), true))
            zdPlatform::RemoveTree(Bytes(path));
    }
    for (__zdxNode at = m_operations.HeadPosition(); at;) {
        // The next node is fetched first, since the current one may be removed.
        const __zdxNode next = m_operations.NextPosition(at);
        const wxString& of = m_operations.ElementAt(at).path;
        // Covers both forms of an operation: measured ones hold the archive's path alone, others
        // may still hold a folder inside it.
        if (of == archive || of.StartsWith(archive + "/"))
            m_operations.RemoveAt(at);
        at = next;
    }
}

bool FolderArchiveSides::RepackStopped() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return !m_stopNote.empty();
}

// Hands the note out once. Taking it empties it, and RepackStopped answers false from then on.
wxString FolderArchiveSides::TakeStopNote()
{
    std::lock_guard<std::mutex> hold(m_lock);
    wxString note;
    note.swap(m_stopNote);
    return note;
}

// Has the result of a failed writer, so RepackChanged reports a changed rar side like any other
// failure and its edits stay where they are.
bool FolderArchiveSides::RarNotWritten(wxString& why)
{
    why = _("rar archives are only read, as no free program writes them.");
    return false;
}

void FolderArchiveSides::RemoveTempArchiveFolders()
{
    std::lock_guard<std::mutex> work(m_work);
    // Edits must be found first: the removal goes by the changed flag alone, and an edited side
    // without the flag would lose its files.
    MarkEditedSides();
    RemoveUnpackFolders(true);
}

// With keepChanged, a side that has unpacked changes is passed over with its folder and records
// intact. Otherwise the side is cleared too, and UnpackFolder makes a new folder when one is next
// needed.
void FolderArchiveSides::RemoveUnpackFolders(bool keepChanged)
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (Side& s : m_sides) {
        if (keepChanged && s.changed)
            continue;
        if (!s.unpackFolder.empty())
            zdPlatform::RemoveTree(Bytes(s.unpackFolder));
        s.unpackFolder.clear();
        s.changed = false;
        s.unpacked.clear();
        s.wholeFolders.clear();
    }
}
