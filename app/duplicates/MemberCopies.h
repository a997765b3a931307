// Copies of tar members for the programs the window hands them to (compare, open):
// each copy goes to a new private folder of its own (0700) inside the run's private
// folder, as a file made exclusively (0600), and stays until the window goes. A copy
// remembers the member it was made from and how it was, so that only a copy that was
// changed is written back, and only into the archive it was taken from, unchanged since.
#pragma once

#include "duplicates/stDupFileData.h"

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

class MemberCopies
{
public:
    // privateFolder: the run's private folder (made 0700 by the program).
    explicit MemberCopies(std::string privateFolder) : m_privateFolder(std::move(privateFolder)) {}
    // Removes the copies nobody changed; a changed one stays on disk, so no edit is lost.
    ~MemberCopies() { Release(); }
    MemberCopies(const MemberCopies&) = delete;
    MemberCopies& operator=(const MemberCopies&) = delete;

    // Extracts the member (as the search saw its archive) and answers the copy's path.
    bool Extract(const stDupFileData& member, std::string& copyPath, wxString& reason);
    // Whether the copy at copyPath differs from the member it was made from.
    bool Changed(const std::string& copyPath) const;

    struct WriteBackFailure
    {
        wxString member; // the member's path as the search listed it
        std::string copy;
        wxString reason;
    };
    // Writes every changed copy back into its member, one rewrite per archive, and
    // removes the copies written back and the unchanged ones. A copy that cannot be
    // written back (its archive changed since it was made, the member changed in two
    // copies, a failed rewrite) stays on disk and is answered with the reason.
    std::vector<WriteBackFailure> WriteBack();

private:
    struct Copy
    {
        stDupFileData member;
        std::string folder;
        std::string path;
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        long modifiedNanoseconds = 0;
    };
    bool CopyChanged(const Copy& copy) const;
    // Removes the unchanged copies' folders and lets go of every copy.
    void Release();

    std::string m_privateFolder;
    std::vector<Copy> m_copies;
};
