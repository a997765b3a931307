// The save file of a text file being written back: the target's path with ".SBK"
// appended, in the target's folder (with a number after it when that name is taken). It receives
// the whole new content; Finish and Replace then give it the target's permission bits (for a new
// target 0666 less the creation mask, or the bits set with NewFileMode), flush it to disk and
// rename it over the target in one step, so a failed or stopped save leaves the target as it
// was. A save file that was not renamed is removed again (we created it); while it
// exists it is listed in the run's journal of placed entries, so that a later start
// removes it when the run was killed before it could.
#pragma once

#include <wx/string.h>

#include <cstdint>

class SaveFile
{
public:
    explicit SaveFile(const wxString& target);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Creates the target's folder when missing (0755, all levels) and the save file as
    // a new file of ours (never through a symbolic link, never over an existing file).
    // False when either cannot be made.
    bool Create();
    // The permission bits the file gets when the target does not exist yet: a copy
    // keeps its source's.
    void NewFileMode(unsigned mode) { m_newFileMode = static_cast<int>(mode & 07777); }
    bool Write(const void* bytes, std::size_t length);
    // Gives the file the target's permission bits (a new target's as above), flushes
    // it to disk and closes it; false when any of that failed.
    bool Finish();
    // Renames the finished file over the target; false leaves the target unchanged.
    bool Replace();

    const wxString& Path() const { return m_path; }
    // The file that is really replaced: the target, or what its link points at.
    const wxString& Target() const { return m_target; }
    // The system's error number of the first step that failed (0: none failed, or the
    // failure had none), to say why the file was not saved.
    int Error() const { return m_error; }

private:
    static constexpr int kNameAttempts = 100;

    bool OpenExclusive();
    bool Close();
    // Keeps the first failure's error number; false.
    bool Failed(int error);

    wxString m_target;
    wxString m_path;
    int m_fd = -1;
    bool m_created = false;
    int m_error = 0;
    int m_newFileMode = -1; // -1: 0666 less the creation mask
};
