#include "files/OpenFailure.h"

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
    const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(fd);
    return folder ? wxString::FromUTF8(std::strerror(EISDIR)) : wxString();
}

wxString CannotOpenFileText(const wxString& path)
{
    const wxString reason = OpenFailureReason(path);
    if (reason.empty())
        return wxString::Format(_("Cannot open file \"%s\"."), path);
    return wxString::Format(_("Cannot open file \"%s\": %s."), path, reason);
}
