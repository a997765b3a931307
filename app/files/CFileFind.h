// Enumerates the entries of one folder: files, folders and hidden entries,
// without "." and "..".
#pragma once

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/string.h>

class CFileFind
{
public:
    CFileFind() = default;
    explicit CFileFind(const wxString& folder);

    // Opens the folder and reads its first entry as a bare name; false when there
    // is none.
    bool FindFile(const wxString& folder);
    // The next entry (the first one when FindFile has not read it) as the folder,
    // "/" and the name; empty and false when none is left. A loop of FindNextFile
    // after FindFile thus sees the first entry only in FindFile's bare name.
    bool FindNextFile();

    wxString GetFileName() const { return name_; }
    // The size of the current name's file; -1 when it cannot be opened.
    wxFileOffset GetLength() const;
    wxDateTime GetLastWriteTime() const;
    // True when the current name ends with a separator; the disk is not looked at.
    bool IsDirectory() const;
    bool IsFile() const;

private:
    wxString folder_;
    wxString name_;
    wxDir dir_;
    bool started_ = false;
};
