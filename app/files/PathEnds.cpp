/*
 * Adds or removes one "/" at either end of a path and looks for a name that is still free on disk.
 * GetUniqueNameByNum strips a folder's trailing "/" with the slash helper before it puts a number
 * behind the name. The free name is only the result of a check: nothing is created to hold it.
 */
#include "files/PathEnds.h"

#include <sys/stat.h>

namespace {

// Anything at the path (a file, a folder, a link, even a dangling one) takes the
// name: neither a file nor a folder can be made there.
bool Exists(const wxString& path)
{
    struct stat status;
    return ::lstat(path.fn_str(), &status) == 0;
}

} // namespace

wxString AddRemoveSlashes(wxString path, int add, int atStart)
{
    if (path.empty())
        return path;
    const bool slashAtEnd = atStart ? path[0] == '/' : path.Last() == '/';
    if (add && !slashAtEnd)
        return atStart ? "/" + path : path + "/";
    if (!add && slashAtEnd)
        return atStart ? path.Mid(1) : path.Left(path.length() - 1);
    return path;
}

wxString AddRemoveBackSlashes(wxString path, bool add, bool atStart)
{
    return AddRemoveSlashes(path, add, atStart);
}

bool GetUniqueNameByNum(const wxString& path, wxString& out, bool isFile)
{
    out.clear();
    if (path.empty())
        return false;
    if (!Exists(path)) {
        out = path;
        return true;
    }
    wxString stem = AddRemoveSlashes(path, 0, 0);
    wxString extension;
    if (isFile) {
        const size_t slash = path.rfind('/');
        const size_t nameStart = slash == wxString::npos ? 0 : slash + 1;
        // The search starts behind the last "/", so a dot in a folder name does not count:
        // /a.b/c.tar.gz splits into /a.b/c and .tar.gz.
        const size_t dot = path.find('.', nameStart);
        if (dot != wxString::npos) {
            stem = path.Left(dot);
            extension = "." + path.Mid(dot + 1);
        }
    }
    for (unsigned n = 0;; ++n) {
        const wxString candidate = stem + wxString::Format(" (%u)", n) + extension;
        if (!Exists(candidate)) {
            out = candidate;
            return true;
        }
    }
}
