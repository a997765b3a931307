/*
 * Ties one temporary file to one object, from its creation or takeover to its unlinking.
 */
#include "folders/RemoteFileCopy.h"

#include "files/TempFiles.h"

#include <unistd.h>
#include <wx/intl.h>

RemoteFileCopy::~RemoteFileCopy()
{
    if (!m_path.empty())
        ::unlink(m_path.fn_str());
}

bool RemoteFileCopy::Fetch(orv::RemoteFiles& files, const orv::RemoteAddress& file,
                           const orv::RemoteStop& stop, wxString& reason)
{
    // A path already set is used again, so repeated fetches leave only one file to remove.
    if (m_path.empty())
        m_path = CreateEmptyTempFile();
    if (m_path.empty()) {
        reason = _("no temporary file could be made for the download");
        return false;
    }
    return files.Download(file, m_path, reason, stop);
}
