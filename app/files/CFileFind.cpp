/*
 * Walks one folder through a wxDir and keeps the current entry's name, which the size, time and
 * type queries then use. FindFile opens the folder and reads the first entry; FindNextFile goes on
 * from there.
 */
#include "files/CFileFind.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

// wxDIR_DOTDOT is left out, which keeps "." and ".." from being listed.
const int kEntries = wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN;

} // namespace

CFileFind::CFileFind(const wxString& folder)
{
    FindFile(folder);
}

bool CFileFind::FindFile(const wxString& folder)
{
    folder_ = folder;
    name_.clear();
    started_ = false;
    wxLogNull quiet;
    if (!dir_.Open(folder) || !dir_.GetFirst(&name_, wxEmptyString, kEntries))
        return false;
    started_ = true;
    return true;
}

bool CFileFind::FindNextFile()
{
    wxString entry;
    bool found = false;
    if (dir_.IsOpened()) {
        // started_ is still false when FindFile opened the folder but found no entry; the listing
        // then starts over with GetFirst.
        found = started_ ? dir_.GetNext(&entry) : dir_.GetFirst(&entry, wxEmptyString, kEntries);
        started_ = true;
    }
    name_ = found ? folder_ + wxFileName::GetPathSeparator() + entry : wxString();
    return found;
}

wxFileOffset CFileFind::GetLength() const
{
    wxLogNull quiet;
    wxFile file;
    return file.Open(name_) ? file.Length() : -1;
}

wxDateTime CFileFind::GetLastWriteTime() const
{
    wxLogNull quiet;
    return wxFileName(name_).GetModificationTime();
}

bool CFileFind::IsDirectory() const
{
    return name_.EndsWith(wxFileName::GetPathSeparator());
}

bool CFileFind::IsFile() const
{
    return wxFileName::FileExists(name_);
}
