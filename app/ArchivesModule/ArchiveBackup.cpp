/*
 * Names an archive's backup and moves, copies or deletes the files involved. CreateZipBackUp and
 * CopyZipBackUp both take their path from FreeBackupPath, which may first delete an older backup,
 * and both copy through CopyWithoutOverwrite, the first by way of MoveArchive. That copy refuses a
 * name already taken, so a backup that was not cleared away beforehand makes the call fail instead
 * of being replaced. No state is kept between calls.
 */
#include "ArchivesModule/ArchiveBackup.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "files/GeneratedFileName.h"
#include "platform/FdWrites.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ArchiveBackupSettings ArchiveBackupSettings::FromConfig(const zdConfig& config)
{
    ArchiveBackupSettings settings;
    settings.mergeBackupPath = config.m_mergeBackupPath;
    settings.keepBackupCopy = config.m_createABackupCopyOfZipArchive;
    return settings;
}

namespace {

// AfterLast returns the whole text when there is no dot, so a name such as README has to be caught
// first to get an empty suffix.
wxString LastSuffix(const wxString& fileName)
{
    return fileName.Find('.', true) == wxNOT_FOUND ? wxString() : fileName.AfterLast('.');
}

wxString Without(wxString text, const wxString& part)
{
    text.Replace(part, wxString());
    return text;
}

// Compressed tars keep their double suffix together: src.tar.gz -> src + tar.gz.
void AdjustNameAndSuffix(const wxString& fileName, wxString& name, wxString& suffix)
{
    struct Compressed
    {
        const char* marker;
        const char* compound;
        const char* single;
    };
    // The first marker found in the name decides. For src.tar.gz the plain split gave src.tar and
    // gz; ".tar.gz" is found, so the name becomes src and the suffix tar.gz, Mid(1) cutting the
    // leading dot.
    static const Compressed kKinds[] = {{".gz", ".tar.gz", "gz"}, {".bz2", ".tar.bz2", "bz2"}};
    for (const Compressed& kind : kKinds) {
        if (!fileName.Contains(kind.marker))
            continue;
        if (fileName.Contains(kind.compound)) {
            name = Without(fileName, kind.compound);
            suffix = wxString(kind.compound).Mid(1);
        } else {
            suffix = LastSuffix(fileName) == kind.single ? wxString(kind.single) : wxString();
        }
        return;
    }
    if (fileName.Contains(".tar"))
        name = Without(fileName, ".tar");
}

// lstat looks at the entry itself, so a link whose target is gone still counts as present, just as
// it does for O_EXCL.
bool EntryExists(const wxString& path)
{
    struct stat info;
    return ::lstat(Native(path).c_str(), &info) == 0;
}

bool CopyContents(int from, int to)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!zdPlatform::WriteAll(to, buffer, static_cast<size_t>(n)))
            return false;
    }
}

// A new file at destination (never an existing one, never through a link) with
// the source's bytes and permission bits; a failed copy leaves nothing behind.
bool CopyWithoutOverwrite(const std::string& source, const std::string& destination)
{
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    // The type is asked of the open descriptor, not of the path, so the check and the copy concern
    // the same file.
    struct stat info;
    if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(from);
        return false;
    }
    const int to = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          info.st_mode & 07777);
    if (to < 0) {
        ::close(from);
        return false;
    }
    bool ok = CopyContents(from, to) && ::fsync(to) == 0;
    // close stands first in the expression: the descriptor is released even after a failed copy,
    // and an error reported only at closing still fails the copy.
    ok = ::close(to) == 0 && ok;
    ::close(from);
    // O_EXCL has shown by now that this call created the file, so the deletion cannot hit an older
    // backup.
    if (!ok)
        ::unlink(destination.c_str());
    return ok;
}

} // namespace

wxString ArchiveBackupPath(const wxString& archivePath, const ArchiveBackupSettings& settings)
{
    const wxString fileName = archivePath.AfterLast('/');
    // The folder keeps its trailing slash: /a/data.zip has 11 characters, less 8 for data.zip
    // leaves /a/. A bare file name leaves it empty.
    const wxString folder = archivePath.Left(archivePath.length() - fileName.length());
    wxString name;
    wxString suffix;
    wxFileName::SplitPath(fileName, nullptr, &name, &suffix, wxPATH_UNIX);
    AdjustNameAndSuffix(fileName, name, suffix);
    const wxString backupName = name + wxGetTranslation(".") + "Bak";

    if (settings.mergeBackupPath.empty())
        return folder + backupName + (suffix.empty() ? wxString() : "." + suffix);
    wxString shared =
        settings.mergeBackupPath + wxFileName::GetPathSeparator() + backupName + "." + suffix;
    return CreateFileName(shared, 0, nullptr, nullptr, false);
}

namespace {

// The backup's path, with an older backup of the archive's own beside it gone when
// backups are kept.
wxString FreeBackupPath(const wxString& archivePath, const ArchiveBackupSettings& settings)
{
    const wxString backupPath = ArchiveBackupPath(archivePath, settings);
    // In the merge folder nothing is deleted, because a file of that name may belong to an archive
    // from another folder.
    if (settings.keepBackupCopy && settings.mergeBackupPath.empty() && EntryExists(backupPath))
        ::unlink(Native(backupPath).c_str());
    return backupPath;
}

} // namespace

bool CreateZipBackUp(const wxString& archivePath, wxString& backupPath, bool& moved,
                     const ArchiveBackupSettings& settings)
{
    backupPath = FreeBackupPath(archivePath, settings);
    moved = MoveArchive(0, archivePath, backupPath);
    if (!moved)
        backupPath.clear();
    return moved;
}

bool CopyZipBackUp(const wxString& archivePath, wxString& backupPath, bool& made,
                   const ArchiveBackupSettings& settings)
{
    backupPath = FreeBackupPath(archivePath, settings);
    made = !archivePath.empty() && !backupPath.empty() &&
           CopyWithoutOverwrite(Native(archivePath), Native(backupPath));
    if (!made)
        backupPath.clear();
    return made;
}

bool MoveArchive(int mode, const wxString& source, const wxString& destination)
{
    if (source.empty())
        return true;
    const std::string from = Native(source);
    if (mode != 0)
        return EntryExists(source) && ::unlink(from.c_str()) == 0;
    // Copying and then deleting also works when the destination is on another file system, where a
    // rename would fail. The source goes only after the copy has been synced and closed.
    if (destination.empty() || !CopyWithoutOverwrite(from, Native(destination)))
        return false;
    ::unlink(from.c_str());
    return true;
}
