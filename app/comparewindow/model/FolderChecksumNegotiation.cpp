/*
 * Asks each remote side for its checksum bits, intersects the answers and picks one bit, or builds
 * a translated question when no bit is left. The question is put together from the masks gathered
 * so far, so it can name each server that answered with nothing.
 */
#include "comparewindow/model/FolderChecksumNegotiation.h"

#include <wx/intl.h>
#include <wx/uri.h>

namespace {

wxString MethodName(int method)
{
    return method == 1 ? _("Full") : method == 2 ? _("Smart") : _("Basic");
}

wxString Question(const ChecksumNegotiation& n, const wxString paths[3], const bool remote[3],
                  int method)
{
    wxString lines;
    wxString named[3];
    for (int s = 0; s < 3; ++s) {
        if (!remote[s] || n.masks[s] > 0)
            continue;
        named[s] = ChecksumServerName(paths[s]);
        bool repeated = false;
        // Sides skipped above keep an empty name, which must not count as a match.
        for (int before = 0; before < s; ++before)
            repeated = repeated || (!named[before].empty() && named[before] == named[s]);
        if (repeated)
            continue;
        wxString line = _("FTP server: $servername$ does not support CRC command.");
        line.Replace("$servername$", named[s]);
        lines += (lines.empty() ? "" : "\n") + line;
    }
    // No server was named, so each remote side announced something but no bit is common, for
    // example masks 1 and 2.
    if (lines.empty())
        lines = _("Selected FTP servers does not have matching CRC algorithms.");
    wxString mode = _("ZD will compare the folders using $prevmode$ mode.");
    mode.Replace("$prevmode$", MethodName(method));
    return lines + "\n" + mode;
}

} // namespace

wxString ChecksumServerName(const wxString& path)
{
    const wxURI uri(path);
    return uri.GetServer() + "::" + uri.GetPort();
}

ChecksumNegotiation NegotiateChecksums(RemoteFeatureQuery& query, const wxString paths[3],
                                       const wxString accounts[3], const bool remote[3],
                                       int compareMethod)
{
    ChecksumNegotiation n;
    bool failed = false, any = false;
    // All bits set is the neutral start for the intersection; "any" keeps it from passing as
    // agreement when no side is remote.
    int common = ~0;
    for (int s = 0; s < 3; ++s) {
        if (!remote[s])
            continue;
        any = true;
        n.masks[s] = query.GetFTPCRCMode(s + 1, paths[s], accounts[s]);
        // The loop goes on after a failure so that the question can list every such server.
        if (n.masks[s] <= 0)
            failed = true;
        else
            common &= n.masks[s];
    }
    common &= ZD_CRC_XCRC | ZD_CRC_XMD5 | ZD_CRC_XSHA1 | ZD_CRC_XSHA256;
    if (any && !failed && common != 0) {
        // Isolates the lowest set bit: masks 6 and 14 share 6, and 6 & -6 gives 2, XMD5.
        n.command = common & -common;
        return n;
    }
    n.question = Question(n, paths, remote, compareMethod);
    return n;
}
