/*
 * Turns an error number into words for the user. The named negative codes map to translated texts,
 * other negative numbers to a general one, and positive numbers are taken as errno values and
 * described by the C library.
 */
#include "folders/FolderErrors.h"

#include <cstring>
#include <wx/intl.h>

wxString FolderErrorText(int32_t code)
{
    switch (code) {
    case ZD_ERR_NONE:
        return wxString();
    case ZD_ERR_SHORT_READ:
        return _("The file became shorter while it was read");
    case ZD_ERR_ARCHIVE_CANNOT_OPEN:
        return _("The archive cannot be opened");
    case ZD_ERR_ARCHIVE_DAMAGED:
        return _("The archive is damaged");
    case ZD_ERR_UNSAFE_NAME:
        return _("An archive entry names a place outside the archive");
    case ZD_ERR_STOPPED:
        return _("The comparison was stopped");
    case ZD_ERR_UNPACK_FAILED:
        return _("The entry could not be unpacked from its archive");
    case ZD_ERR_REMOTE_LIST:
        return _("The server did not list the folder");
    case ZD_ERR_REMOTE_NAME:
        return _("The server listed a name that no file can have");
    case ZD_ERR_REMOTE_FETCH:
        return _("The file could not be downloaded from the server");
    case ZD_ERR_REMOTE_UNREAD:
        return _("The server's listing of the folder held lines that could not be read");
    case ZD_ERR_UNUSABLE_NAME:
        return _("An archive entry has a name that cannot be read as a file name");
    default:
        break;
    }
    // An unlisted negative code, such as -5, ends here, because strerror_r expects an errno value.
    if (code < 0)
        return _("Unknown error");
    // A buffer on the stack keeps simultaneous callers apart; the returned wxString holds its own
    // characters, so it outlives the buffer.
    char buffer[256];
    // The GNU form answers its own text (not always the buffer).
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return wxString::FromUTF8(text);
}
