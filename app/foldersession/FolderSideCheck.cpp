#include "foldersession/FolderSideCheck.h"

#include "ArchivesModule/ArchiveKind.h"
#include "ArchivesModule/ArchiveReader.h"
#include "Net/accounts/NetPathForms.h"
#include "files/ArchiveKinds.h"
#include "files/OpenFailure.h"
#include "files/RemotePathForms.h"
#include "files/UrlUserInfo.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <wx/intl.h>

namespace {

// Opened and its first entry read, as the listing will: a side that cannot be read is
// refused now, with the reader's reason, instead of failing once compared.
bool ArchiveReadable(const wxString& path, uint64_t type, wxString& reason)
{
    // The library's own text of a file it cannot open leaves the system's reason out.
    reason = OpenFailureReason(path);
    if (!reason.empty())
        return false;
    ArchiveReader reader;
    ArchiveEntry entry;
    if (reader.Open(path, ArchiveKindOfSide(type, path)) &&
        reader.Next(entry) != ArchiveReader::Step::Failed)
        return true;
    reason =
        reader.Error().empty() ? wxString(_("it cannot be read as an archive")) : reader.Error();
    return false;
}

} // namespace

wxString RemoteSideShownPath(const wxString& path)
{
    const wxString url = orv::UrlOfLibraryForm(path);
    return StripUrlUserInfo(url.empty() ? path : url, true);
}

FolderSideCheck CheckFolderSide(const wxString& path)
{
    if (!IsRemoteAddress(path))
        return CheckFolderSide(path, nullptr);
    const std::shared_ptr<orv::RemoteFiles> remoteFiles = orv::ProgramRemoteFiles();
    return CheckFolderSide(path, remoteFiles.get());
}

FolderSideCheck CheckFolderSide(const wxString& path, orv::RemoteFiles* remoteFiles)
{
    FolderSideCheck check;
    if (IsRemoteAddress(path)) {
        if (IsAmbiguousUrl(path, true))
            check.reason = _("its user part cannot be told apart from its server");
        else if (!remoteFiles)
            check.reason = _("remote files cannot be reached: the remote-files manager is not "
                             "running");
        else if (!remoteFiles->Resolve(path, check.remote))
            check.reason = _("no remote account serves this address");
        else
            check.kind = FolderSideKind::Remote;
        return check;
    }
    const wxCharBuffer name = path.fn_str();
    struct stat info;
    if (path.empty() || ::stat(name.data(), &info) != 0) {
        const int error = path.empty() ? ENOENT : errno;
        check.reason = std::strerror(error);
        check.missing = error == ENOENT;
        return check;
    }
    if (S_ISREG(info.st_mode)) {
        const uint64_t type = ArchiveTypeOfSide(path);
        check.plainFile = !type;
        if (!type)
            check.reason = _("it is neither a folder nor an archive");
        else if (ArchiveReadable(path, type, check.reason)) {
            check.kind = FolderSideKind::File;
            check.archiveType = type;
        }
        return check;
    }
    if (!S_ISDIR(info.st_mode)) {
        check.reason = std::strerror(ENOTDIR);
        return check;
    }
    DIR* folder = ::opendir(name.data());
    if (!folder) {
        check.reason = std::strerror(errno);
        return check;
    }
    ::closedir(folder);
    check.kind = FolderSideKind::Folder;
    return check;
}

uint64_t ArchiveTypeOfSide(const wxString& path)
{
    switch (ArchiveKindOfPath(path)) {
    case ArchiveKind::Tar:
        return ZD_ARCHIVE_TAR;
    case ArchiveKind::TarGz:
    case ArchiveKind::Gz: // the reader tells them apart by the path
        return ZD_ARCHIVE_TAR_GZ;
    case ArchiveKind::TarBz2:
    case ArchiveKind::Bz2:
        return ZD_ARCHIVE_TAR_BZ2;
    case ArchiveKind::Zip:
        return ZD_ARCHIVE_ZIP;
    case ArchiveKind::Jar:
        return ZD_ARCHIVE_JAR;
    case ArchiveKind::Rar:
        return ZD_ARCHIVE_RAR;
    case ArchiveKind::Other:
        break;
    }
    return 0;
}

wxString FolderSideFailureText(const wxString& path, const FolderSideCheck& check)
{
    // A typed address may carry a password.
    const wxString shown = IsRemoteAddress(path) ? RemoteSideShownPath(path) : path;
    return wxString::Format(_("The folder \"%s\" cannot be opened: %s."), shown, check.reason);
}
