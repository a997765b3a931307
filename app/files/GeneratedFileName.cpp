#include "files/GeneratedFileName.h"

#include "Config/NativePath.h"

#include <wx/filename.h>

#include <sys/stat.h>

namespace {

bool EntryExists(const wxString& path)
{
    struct stat info;
    return ::lstat(Native(path).c_str(), &info) == 0;
}

bool Taken(const wxString& candidate, const wxString* avoid1, const wxString* avoid2,
           bool checkAvoid)
{
    if (EntryExists(candidate))
        return true;
    return checkAvoid && ((avoid1 && candidate == *avoid1) || (avoid2 && candidate == *avoid2));
}

// Cuts the trailing decimal digits off name and returns their value. A run too
// long for 64 bits stays part of the name and counts as 0.
unsigned long long CutTrailingNumber(wxString& name)
{
    size_t start = name.length();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    unsigned long long number = 0;
    if (start == name.length() || !name.Mid(start).ToULongLong(&number, 10))
        return 0;
    name.Truncate(start);
    return number;
}

} // namespace

wxString CreateFileName(const wxString& path, unsigned short flags, const wxString* avoid1,
                        const wxString* avoid2, bool checkAvoid)
{
    if (!EntryExists(path))
        return path;
    const wxString fileName = path.AfterLast('/');
    const wxString folder = path.Left(path.length() - fileName.length());
    wxString name;
    wxString extension;
    wxFileName::SplitPath(fileName, nullptr, &name, &extension, wxPATH_UNIX);
    const wxString ending = extension.empty() ? wxString() : "." + extension;
    unsigned long long number = CutTrailingNumber(name);

    wxString candidate = folder + name + ending;
    if ((flags & ZD_FILENAME_TRY_BARE_NAME) && !Taken(candidate, avoid1, avoid2, checkAvoid))
        return candidate;
    do {
        candidate = folder + name + wxString::Format("%llu", ++number) + ending;
    } while (Taken(candidate, avoid1, avoid2, checkAvoid));
    return candidate;
}
