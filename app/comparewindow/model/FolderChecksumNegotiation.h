// Whether a folder comparison with remote sides judges them by checksums their servers
// compute: each remote side's server is asked which checksum commands it announces,
// the command all of them share is chosen (the lowest: XCRC, XMD5, XSHA1, XSHA256),
// and when there is none the question to the user says why. The feature query is the
// remote files' (RemoteFeatureQuery); display-free.
#pragma once

#include <wx/string.h>

// Checksum command bits of a server's feature list.
enum : int
{
    ZD_CRC_XCRC = 1,
    ZD_CRC_XMD5 = 2,
    ZD_CRC_XSHA1 = 4,
    ZD_CRC_XSHA256 = 8
};

class RemoteFeatureQuery
{
public:
    virtual ~RemoteFeatureQuery() = default;
    // The checksum bits the server of side (1-3) announces; 0 when none or the query
    // failed. Blocks until the server answered.
    virtual int GetFTPCRCMode(int side, const wxString& path, const wxString& account) = 0;
};

struct ChecksumNegotiation
{
    int masks[3] = {-1, -1, -1}; // -1: the side is not remote and was not asked
    int command = 0;             // the chosen bit; 0 when the servers share none
    wxString question;           // why not, with the method the run falls back to
};

// Asks the remote sides in order 1, 2, 3.
ChecksumNegotiation NegotiateChecksums(RemoteFeatureQuery& query, const wxString paths[3],
                                       const wxString accounts[3], const bool remote[3],
                                       int compareMethod);

// A remote path's server as the question names it: host "::" port (empty port kept).
wxString ChecksumServerName(const wxString& path);
