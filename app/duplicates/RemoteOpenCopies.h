// Copies of files found on a server for the programs the window opens them with: each
// one downloaded into a new private folder of its own (0700) inside the run's private
// folder, under the file's own name when that is a plain name (so that its program is
// chosen by it), as a file made exclusively (0600). The copies stay until the window
// goes: the program given one may still read it.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "duplicates/stDupFileData.h"

#include <wx/string.h>

#include <string>
#include <vector>

class RemoteOpenCopies
{
public:
    explicit RemoteOpenCopies(std::string privateFolder) : m_privateFolder(std::move(privateFolder))
    {
    }
    ~RemoteOpenCopies();
    RemoteOpenCopies(const RemoteOpenCopies&) = delete;
    RemoteOpenCopies& operator=(const RemoteOpenCopies&) = delete;

    // Downloads the remote file and answers the copy's path; false with the reason when
    // it cannot be fetched or no longer has the size the search saw.
    bool Fetch(orv::RemoteFiles* remote, const stDupFileData& file, std::string& copyPath,
               wxString& reason);

private:
    std::string m_privateFolder;
    std::vector<std::string> m_folders;
};
