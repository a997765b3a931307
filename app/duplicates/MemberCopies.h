// Copies of tar members for the programs the window hands them to (compare, open):
// each copy goes to a new private folder of its own (0700) inside the run's private
// folder, as a file made exclusively (0600), and stays until the window goes, when
// only these folders are removed. A copy remembers what it was made from, so only a
// copy that was changed is ever a candidate for writing back.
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
    ~MemberCopies() { RemoveAll(); }
    MemberCopies(const MemberCopies&) = delete;
    MemberCopies& operator=(const MemberCopies&) = delete;

    // Extracts the member (as the search saw its archive) and answers the copy's path.
    bool Extract(const stDupFileData& member, std::string& copyPath, wxString& reason);
    // Whether the copy at copyPath differs from the member it was made from.
    bool Changed(const std::string& copyPath) const;
    // Removes this object's folders and what is in them, nothing else.
    void RemoveAll();
    // Removes the copies nobody changed and lets go of the changed ones, which stay on
    // disk, so that no edit is lost while nothing writes them back; answers their paths.
    std::vector<std::string> ReleaseChanged();

private:
    struct Copy
    {
        std::string folder;
        std::string path;
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        long modifiedNanoseconds = 0;
    };
    std::string m_privateFolder;
    std::vector<Copy> m_copies;
};
