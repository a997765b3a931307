#include "files/FindFileRecord.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>

namespace {

const int kEverything = wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN | wxDIR_DOTDOT;

wxDateTime Modified(const wxString& path)
{
    wxLogNull quiet;
    const wxDateTime time = wxFileName(path).GetModificationTime();
    return time.IsValid() ? time : wxDefaultDateTime;
}

void SetName(_WIN32_FIND_DATA_ZDX& record, const wxString& name)
{
    const std::wstring wide = name.ToStdWstring();
    std::copy_n(wide.begin(), std::min(wide.size(), static_cast<size_t>(kFindNameLength - 1)),
                record.cFileName);
}

void Describe(_WIN32_FIND_DATA_ZDX& record, const wxString& path)
{
    record.ftLastWriteTime = Modified(path);
    if (wxFileName::DirExists(path)) {
        record.dwFileAttributes = ZDX_FIND_FOLDER;
        return;
    }
    record.dwFileAttributes = ZDX_FIND_OTHER;
    wxLogNull quiet;
    const wxULongLong size = wxFileName::GetSize(path);
    if (size != wxInvalidSize)
        record.nFileSizeLow = size.GetValue();
}

wxString Joined(const wxString& folder, const wxString& name)
{
    return folder.EndsWith("/") ? folder + name : folder + "/" + name;
}

} // namespace

void _WIN32_FIND_DATA_ZDX::Clear()
{
    dwFileAttributes = 0;
    ftCreationTime = ftLastAccessTime = ftLastWriteTime = wxDateTime(wxLongLong(0));
    nFileSizeHigh = nFileSizeLow = dwReserved0 = dwReserved1 = 0;
    std::fill_n(cFileName, kFindNameLength, L'\0');
    std::fill_n(cAlternateFileName, kFindShortNameLength, L'\0');
}

bool ORV_FindFirstFile(const wchar_t* searchPath, wxString& name, wxDir& dir,
                       _WIN32_FIND_DATA_ZDX* record)
{
    if (!searchPath || !*searchPath || !record)
        return false;
    wxString path(searchPath);
    const bool pattern = path.EndsWith("*");
    if (pattern) {
        const size_t slash = path.rfind('/');
        path = slash == wxString::npos ? path.Left(1) : path.Left(slash);
    }
    name.clear();
    if (!wxFileName::DirExists(path) && !wxFileName::FileExists(path))
        return false;
    name = path;
    name.Trim(true);
    {
        wxLogNull quiet; // a file cannot be opened as a folder; that is expected
        dir.Open(name);
    }
    wxString described = path;
    if (pattern && wxFileName::DirExists(path)) {
        if (!dir.IsOpened() || !dir.GetFirst(&name, wxEmptyString, kEverything))
            return false;
        described = Joined(path, name);
    }
    record->Clear();
    SetName(*record, described.AfterLast('/'));
    Describe(*record, described);
    return wxFileName::DirExists(described) || wxFileName::FileExists(described);
}

bool ORV_FindNextFile(wxString& name, wxDir& dir, _WIN32_FIND_DATA_ZDX* record)
{
    if (!record || !dir.IsOpened())
        return false;
    wxString next;
    const bool found = dir.GetNext(&next);
    if (found)
        name = next;
    record->Clear();
    SetName(*record, name);
    if (name != "." && name != "..")
        Describe(*record, Joined(dir.GetName(), name));
    return found;
}
