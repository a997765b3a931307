// A remote file fetched to be compared: downloaded into a new private temporary file
// (mode 0600, in the run's own temporary folder), or taken over where a batch put it,
// and removed again when the copy goes, whether the comparison ended, failed or was
// stopped.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <wx/string.h>

class RemoteFileCopy
{
public:
    RemoteFileCopy() = default;
    // The file a download already made at path.
    explicit RemoteFileCopy(wxString path) : m_path(std::move(path)) {}
    ~RemoteFileCopy();
    RemoteFileCopy(const RemoteFileCopy&) = delete;
    RemoteFileCopy& operator=(const RemoteFileCopy&) = delete;

    // False with the reason when there is no temporary file or the download failed.
    bool Fetch(orv::RemoteFiles& files, const orv::RemoteAddress& file, const orv::RemoteStop& stop,
               wxString& reason);
    // The local copy; empty until fetched.
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};
