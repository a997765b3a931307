/*
 * Finds out why a file cannot be opened by trying to open it, and builds messages around the
 * answer. Both message functions call OpenFailureReason afresh, so they tell the state at the time
 * of the message, which may differ from what the caller met.
 */
#include "files/OpenFailure.h"

#include "files/NullDevice.h"
#include "files/ShownName.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

wxString OpenFailureReason(const wxString& path)
{
    if (path.empty())
        return wxString::FromUTF8(std::strerror(ENOENT));
    // Not blocking: a pipe without a writer must not hold the caller.
    const int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return wxString::FromUTF8(std::strerror(errno));
    struct stat info;
    const int status = ::fstat(fd, &info);
    // Saved before close, which can change errno; it is used only when fstat failed.
    const int error = errno;
    ::close(fd);
    if (status != 0)
        return wxString::FromUTF8(std::strerror(error));
    // Opening a folder read-only succeeds, so it has to be told apart here.
    if (S_ISDIR(info.st_mode))
        return wxString::FromUTF8(std::strerror(EISDIR));
    // A pipe or a device is never compared: only a file has its bytes to show.
    if (!S_ISREG(info.st_mode) && !IsNullDevice(info))
        return _("it is not a regular file");
    return wxString();
}

wxString FileCannotBeOpenedText(const wxString& path)
{
    const wxString reason = OpenFailureReason(path);
    // Empty when the file can be opened by now; the sentence then names no reason.
    if (reason.empty())
        return wxString::Format(_("The file %s cannot be opened."), ShownName(path));
    return wxString::Format(_("The file %s cannot be opened: %s."), ShownName(path), reason);
}

wxString CannotOpenFileText(const wxString& path)
{
    const wxString reason = OpenFailureReason(path);
    if (reason.empty())
        return wxString::Format(_("Cannot open file \"%s\"."), ShownName(path));
    return wxString::Format(_("Cannot open file \"%s\": %s."), ShownName(path), reason);
}
