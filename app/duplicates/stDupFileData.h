// One file a search found: a local file, a member of an uncompressed tar archive or a
// file on a server.
// Device, inode, size and modification time are kept so that an action can refuse a
// file that changed, or was replaced, since the search saw it.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <string>

struct stDupFileData
{
    wxString m_path; // local: the path; member: "<archive>/<member name>"; remote: its URL
    std::uint64_t m_size = 0;
    wxDateTime m_created;  // invalid where the file system keeps no birth time
    wxDateTime m_modified; // whole seconds
    wxString m_permissions;
    wxString m_entryName; // a member's name inside its archive
    wxString m_version;
    int m_mode = 0;
    int m_isDeleted = 0;
    int m_isRenamed = 0;
    bool m_isArchiveMember = false;

    // The file (for a member: its archive) as the search saw it.
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    std::int64_t m_modifiedSeconds = 0;
    long m_modifiedNanoseconds = 0;
    // A member: the archive's native path and the member's place among its entries.
    std::string m_archivePath;
    std::uint64_t m_memberIndex = 0;

    // A remote file: its account and its path on the server; while its content is
    // compared, the private local copy read in its place.
    bool m_isRemote = false;
    wxString m_accountId;
    wxString m_remotePath;
    std::string m_contentCopy;

    // m_path's own bytes, kept with it (empty: made from m_path when asked).
    std::string m_nativePath;
    std::string NativePath() const;
};
