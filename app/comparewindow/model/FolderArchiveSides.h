// The archive sides of a folder session: where each side's entries are unpacked, the
// pending operations on archive contents, and the repack that writes the changed
// archives again. Entries are unpacked on demand into the side's unpack folder
// (PrepareForChangingArchive); copies into an archive side write into that folder;
// AddToArchive repacks every archive side from it through the archive processors,
// which replace an archive only once the new one is complete, synced and checked.
//
// Calling sequence: SetSide for each side (type code 0 for a plain folder);
// PrepareForChangingArchive per entry opened or changed; AddToArchive after the
// changes; RemoveTempArchiveFolders when the folder session goes.
//
// Any thread (see the locks below). The passwords stay in memory only.
#pragma once

#include "ArchivesModule/stMergeOperations.h"
#include "comparewindow/model/SessionScratch.h"
#include "services/zdxList.h"

#include "services/zdxProgressReporter.h"
#include <cstdint>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>
#include <wx/string.h>

enum class ArchiveFamily
{
    None,
    Rar, // unpacked for reading, never repacked
    Zip, // zip and jar
    Tar  // tar, tar.gz, tar.bz2
};

class FolderArchiveSides
{
public:
    // unpackFolder: the side's private unpack folder of a kind, made on demand
    // (SessionScratch::UnpackFolder); empty when it cannot be made.
    using UnpackFolders = std::function<wxString(int side, UnpackKind kind)>;

    FolderArchiveSides(UnpackFolders unpackFolders, int sessionId);

    // The session's progress for unpacking and repacking, in bytes: its Stop ends the
    // work between blocks, the archive left as it was. Without one nothing is shown.
    using ProgressMaker = std::function<std::unique_ptr<zdxProgressReporter>()>;
    void SetProgress(ProgressMaker makeProgress) { m_makeProgress = std::move(makeProgress); }

    // Side 1-3 is the archive file archivePath of type code typeCode (files/ArchiveKinds.h),
    // or a plain folder with code 0. A new archive removes the side's old unpack
    // folder: repack (AddToArchive) before a side changes.
    void SetSide(int side, uint64_t typeCode, const wxString& archivePath);
    ArchiveFamily Family(int side) const;
    bool IsArchiveSide(int side) const { return Family(side) != ArchiveFamily::None; }
    // The archive can be written again (zip, jar, tar, tar.gz, a single .gz or .bz2 file).
    bool IsWritable(int side) const;
    wxString ArchivePath(int side) const;
    uint64_t TypeCode(int side) const;
    // The side whose archive file is path (with or without a trailing "/"); 0 for none.
    int SideOfArchive(const wxString& path) const;
    // The side's unpack folder, made when missing; empty for a plain side or on failure.
    wxString UnpackFolder(int side);

    // Maps the entry name in parentPath (the archive path, "/", the folder inside it)
    // to its working path below the side's unpack folder. create 0 unpacks the entry
    // there (a file already unpacked is kept: it may hold changes; unedited, it is
    // unpacked again when the archive changed since); otherwise the
    // folders that lead to it are made and nothing is unpacked. path is the mapped
    // path, folderOut (may be null) its folder. A plain side leaves both as they were
    // and answers 1. 0, with why set, when the entry leaves the archive, the unpack
    // folder cannot be made or the entry cannot be unpacked.
    int PrepareForChangingArchive(int side, const wxString& name, wxString& path,
                                  const wxString& parentPath, int create, wxString* folderOut,
                                  wxString* why = nullptr);

    // The readable copy of a file of an archive side at path (the archive path, "/",
    // the entry): path becomes its unpacked copy, unpacked as PrepareForChangingArchive
    // does; a path of no archive side stays as it is. False, with why, when the entry
    // cannot be unpacked; after such a failure that entry is not tried again (nor its
    // password asked for) until ForgetReadFailures.
    bool ReadableCopy(wxString& path, wxString* why = nullptr);
    // A new comparison tries every side's entries again.
    void ForgetReadFailures();

    // Something was written into the side's unpack folder (a copy, a saved file): the
    // next AddToArchive writes the archive again. Unpacking alone changes nothing.
    void MarkChanged(int side);
    bool IsChanged(int side) const;
    // A file unpacked here was written since (an opened entry saved by the user): the
    // next AddToArchive and RemoveTempArchiveFolders take its side as changed.
    bool AnyUnpackedFileEdited() const;
    // A pending operation on the contents of side's archive (a deletion); marks it changed.
    void AddMergeOperation(int side, const stMergeOperations& operation);

    // Classifies every pending operation against the zip (or tar) archive being packed,
    // in place, with each one's bytes: an entry's size in its archive, or the bytes of a
    // copy-out's files in its folder; operations into the archive being packed keep
    // their record. The sum of the bytes, for the repack's progress.
    uint64_t GetMergeOperationsDetails(const wxString& archivePath);
    uint64_t GetMergeOperationsDetailsForTar(const wxString& archivePath);

    // Repacks every changed archive side (zip family first, then tar); an archive only
    // read from is not written. When all that ran succeeded and the session was not
    // stopped, the unpack folders and the pending operations go; after a failure both
    // stay, and failures names each archive not written with the writer's reason. A
    // repack the person stopped leaves its archive as it was and drops the copies into
    // it and its pending deletions, so the side reads as the archive holds it; edits of
    // unpacked entries stay for the next repack. failures then says so.
    bool AddToArchive(wxString& failures, bool stopped = false);
    // A saved entry goes into its archive at once: AddToArchive, but the unpack folders
    // stay, as the sessions that show their files read and save them there again; what
    // they hold counts as unpacked from the archive now written. Nothing is written when
    // no unpacked file was edited.
    bool WriteBackEdits(wxString& failures);
    // The word for the status bar after a repack was stopped ("Stopped: ... was not
    // written"), once; empty when none was stopped since the last call.
    wxString TakeStopNote();
    // A stopped repack's word waits: the rows, which showed its copies as made, are to be
    // compared again.
    bool RepackStopped() const;

    // Deletes the unpack folders of the three sides with what they hold, but for a
    // side whose changes were not written: they stay for another attempt.
    void RemoveTempArchiveFolders();

private:
    // What tells a file written over from the one unpacked (a write in place that keeps
    // size and time still moves the change time).
    struct FileStamp
    {
        uint64_t inode = 0;
        int64_t size = -1;
        int64_t modified = 0; // ns
        int64_t changed = 0;  // ns
        bool operator==(const FileStamp& o) const
        {
            return inode == o.inode && size == o.size && modified == o.modified &&
                   changed == o.changed;
        }
    };
    static FileStamp StampOf(const wxString& path);
    // The regular files at or below path (links not followed), with their stamps.
    static std::map<wxString, FileStamp> StampsBelow(const wxString& path);
    // A file unpacked from the side's archive, and both as they were then.
    struct UnpackedFile
    {
        wxString path;
        FileStamp copy;
        FileStamp archive;
    };
    // Remembers the files an unpack wrote (before and after it) as unpacked from
    // side's archive.
    void NoteUnpacked(int side, const std::map<wxString, FileStamp>& before,
                      const std::map<wxString, FileStamp>& after);
    // Unpacked copies still as unpacked leave the side's unpack folder, with the folders
    // they alone filled: the repack takes what that folder holds as changes, and a copy
    // made to be read is none (it would replace every entry of its name).
    void DropUnpackedCopies(int side);
    // The folder relative ("" or ending in "/") was unpacked whole, by itself or with a
    // folder above it: one file unpacked below it does not make it whole.
    bool UnpackedWhole(int side, const wxString& relative) const;
    // A file unpacked at or below path was written since: unpacking over it would lose that.
    bool EditedBelow(int side, const wxString& path) const;
    // path was unpacked, is unedited and the archive changed since: it is to be read again.
    bool IsStale(int side, const wxString& path) const;
    // A file unpacked for side was written over or removed since.
    bool SideEdited(int side) const;
    // Sides whose unpacked files were edited are marked changed.
    void MarkEditedSides();
    // Repacks every changed side (m_work held); false, with failures, when one was not
    // written; stopped is set when the person stopped one.
    bool RepackChanged(wxString& failures, bool& stopped);
    // After a repack that wrote every changed side: the unpacked files still there are
    // as the archive holds them.
    void StampUnpackedAsWritten();
    // The unpacked files written over since they were unpacked, with their sides.
    std::vector<std::pair<int, wxString>> EditedFiles() const;
    // The entry at path below side's unpack folder is unpacked there again.
    void UnpackAgain(int side, const wxString& path);

    struct Side
    {
        uint64_t typeCode = 0;
        wxString archivePath;
        wxString unpackFolder;
        wxString password;
        bool changed = false;
        std::vector<UnpackedFile> unpacked;
        std::set<wxString> wholeFolders; // relative folders unpacked whole
        std::set<wxString> copiedIn;     // working paths that copies into the archive take
        std::map<wxString, wxString> readFailures; // why ReadableCopy failed, by path
    };

    // rememberedFirst: the side's remembered password is tried before one is asked for
    // (an entry read again after the program wrote it with that password).
    bool Unpack(int side, const wxString& entry, wxString& why, bool rememberedFirst);
    int PrepareEntry(int side, const wxString& name, wxString& path, const wxString& parentPath,
                     int create, wxString* folderOut, wxString* why, bool rememberedFirst);
    // The side to write again; none without an unpack folder.
    std::optional<Side> RepackedSide(int side, wxString& why);
    // stopped: the person's Stop ended the repack.
    bool ZipFileOrFolder(int side, wxString& why, bool& stopped);
    bool TARFileOrFolder(int side, wxString& why, bool& stopped);
    // After a stopped repack of side: its copies in and pending deletions go (m_work held).
    void DropStoppedChanges(int side);
    static bool RarNotWritten(wxString& why);
    // The two details above, with the size of entry name in archive path.
    uint64_t MeasureMergeOperations(
        const wxString& archivePath,
        const std::function<uint64_t(const wxString& path, const wxString& name)>& entryBytes);
    // keepChanged: a changed side's folder stays.
    void RemoveUnpackFolders(bool keepChanged);
    bool Valid(int side) const { return side >= 1 && side <= 3; }

    UnpackFolders m_unpackFolders;
    ProgressMaker m_makeProgress;
    int m_sessionId;
    // m_lock guards m_sides and is held only briefly; m_work serialises the unpacks
    // and repacks and guards the operations and the tar backup (taken before m_lock).
    mutable std::mutex m_lock;
    mutable std::mutex m_work;
    Side m_sides[3];
    zdxList<stMergeOperations> m_operations{10};
    bool m_tarBackupMade = false;
    wxString m_tarBackupName;
    wxString m_stopNote; // guarded by m_lock
};
