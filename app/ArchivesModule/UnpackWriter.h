// Writes archive entries below an unpack folder, and nowhere else. The folder is
// entered one name at a time without following links; each file is written into a
// new file with a random name, created new, and renamed into place once it is
// complete, so a planted link or a half-written file never carries an entry's name.
// No link, device or pipe is ever made: whatever an entry is, it becomes a regular
// file (or nothing).
//
// An entry is written only up to the size it declares (more data fails it); one
// larger than the free space of the folder's file system is not started, and an
// entry of unknown size may not grow past that free space. A failed entry leaves no
// file. Holes of a sparse entry stay holes.
#pragma once

#include "ArchivesModule/ArchiveReader.h"
#include "platform/ConfinedFolder.h"

#include <wx/string.h>

#include <string>

class UnpackWriter
{
public:
    UnpackWriter() = default;
    UnpackWriter(const UnpackWriter&) = delete;
    UnpackWriter& operator=(const UnpackWriter&) = delete;

    // The unpack folder; false with Error() when it is not an existing folder.
    bool Open(const wxString& folder);

    // Writes the current entry's data from reader as the file at relativeName (names
    // checked by the name rule) with the entry's time. Stops, failing, when stop asks.
    bool WriteEntry(const wxString& relativeName, ArchiveReader& reader, const ArchiveEntry& entry,
                    const StopCheck& stop);
    // A copy of the file already unpacked at fromName as toName, with the given time.
    bool CopyFile(const wxString& fromName, const wxString& toName, std::int64_t mtime,
                  long nanoseconds);

    const wxString& Error() const { return m_error; }

private:
    // The folder that holds name's last component, made as needed (null on failure);
    // leaf gets that component. Valid until the next call.
    const zdPlatform::ConfinedFolder* EnterParent(const wxString& name, std::string& leaf);
    // Whether an entry of that many bytes may start; refreshes the estimate of the
    // free space when the entry takes a good part of it.
    bool Fits(const zdPlatform::ConfinedFolder& folder, std::uint64_t bytes);
    bool Fail(const wxString& why);

    zdPlatform::ConfinedFolder m_root;
    // The folder of the last entry: entries come folder by folder.
    std::string m_parentName;
    zdPlatform::ConfinedFolder m_parent;
    // The free space as last measured, less what was written since.
    std::uint64_t m_free = 0;
    bool m_freeMeasured = false;
    wxString m_error;
};
