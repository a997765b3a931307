/*
 * Splits a remote path into its folder and its last part by the rules of the server type, and
 * tells whether a path is absolute there. A URL is first cut down to its path and then takes the
 * same way. Not every branch sets every output: isFolder is written only for BS2000 and Stratus
 * VOS, and the name-only server types set nothing but name. The caller must therefore initialise
 * folder, name and isFolder.
 */
#include "Net/forms/RemotePathSplit.h"

#include "Net/forms/RemotePathEnds.h"
#include "Net/forms/TandemGuardianPath.h"
#include "common/PercentEncoding.h"

#include <wx/uri.h>

namespace orv {
namespace {

void SplitBs2000(const wxString& text, wxString& folder, wxString& name, bool& isFolder)
{
    folder.clear();
    name = text;
    isFolder = true;
    const size_t dot = text.find('.');
    // The first dot separates, so A.B.C gives the folder A and the name B.C. Without a dot, or
    // with nothing behind it, the whole text is the name and counts as a folder.
    if (dot != wxString::npos && dot + 1 < text.length()) {
        folder = text.Left(dot);
        name = text.Mid(dot + 1);
        isFolder = false;
    }
}

void SplitOpenVms(const wxString& path, wxString& folder, wxString& name)
{
    // A path taken from a URL starts with "/", and a folder path may end with one; neither belongs
    // to this syntax.
    const wxString text = StripBoth(path, '/');
    const size_t close = text.rfind(']');
    const size_t dot = text.rfind('.');
    if (close == wxString::npos) {
        folder = dot == wxString::npos ? wxString() : text.Left(dot);
        name = dot == wxString::npos ? text : text.Mid(dot + 1);
    } else if (close + 1 == text.length()) {
        // DISK:[A.B] names the folder B of DISK:[A].
        if (dot == wxString::npos) {
            // DISK:[A] has no parent to split off, so it is all folder and the name stays empty.
            folder = text;
            name.clear();
        } else {
            folder = text.Left(dot) + "]";
            name = text.Mid(dot + 1, close - dot - 1);
        }
    } else {
        // The bracket separates here, not the last dot, which may belong to the file name:
        // DISK:[A.B]X.TXT gives DISK:[A.B] and X.TXT.
        folder = text.Left(close + 1);
        name = text.Mid(close + 1);
    }
}

void SplitStratus(const wxString& path, wxString& folder, wxString& name, bool& isFolder)
{
    const wxString text = StripBoth(path, '/');
    const size_t last = text.rfind('>');
    // %s#d>a>b gives %s#d>a and b, with isFolder left as the caller set it. Only a text without a
    // usable ">" is declared a folder.
    if (last != wxString::npos && last + 1 < text.length()) {
        folder = text.Left(last);
        name = text.Mid(last + 1);
    } else {
        folder.clear();
        name = text;
        isFolder = true;
    }
}

void SplitTandem(const wxString& path, wxString& folder, wxString& name)
{
    const wxString text = StripBoth(path, '/');
    wxString system, volume, subvolume, file;
    ParseTandemGuardianPath(text, system, volume, subvolume, file);
    if (!system.empty())
        folder = system + ".";
    // Too few parts to split: the system stored in folder above is dropped again and the whole
    // text becomes the name.
    if (volume.empty() || subvolume.empty()) {
        folder.clear();
        name = text;
    } else if (!file.empty()) {
        folder += volume + "." + subvolume;
        name = file;
    } else {
        // Without a file the subvolume is the last part, so \SYS.$VOL.SUB gives \SYS.$VOL and SUB.
        folder += volume;
        name = subvolume;
    }
}

void SplitSlashes(const wxString& text, wxString& folder, wxString& name)
{
    // The root has no last part; name keeps what the caller passed in.
    if (text == "/") {
        folder = "/";
        return;
    }
    const size_t last = text.rfind('/');
    if (last != wxString::npos && last + 1 < text.length()) {
        // For /a the text before the slash is empty, so the root is put in its place. A path
        // ending in "/", such as /a/, fails the test above and goes whole into name.
        folder = last == 0 ? wxString("/") : text.Left(last);
        name = text.Mid(last + 1);
    } else {
        folder.clear();
        name = text;
    }
}

} // namespace

bool IsFullFTPPath(ServerType serverType, const wxString& path)
{
    if (path.empty())
        return false;
    // The first group has no absolute form here, so its paths always count as relative. OpenVMS
    // needs both a device colon and a directory bracket: [A]X alone is not full.
    switch (serverType) {
    case ServerTypeAS400:
    case ServerTypeFileNameOnly:
    case ServerTypeHP3000VeSoft:
    case ServerTypeMVS:
    case ServerTypeOS9000:
        return false;
    case ServerTypeBS2000:
        return path.StartsWith(":");
    case ServerTypeOpenVMS:
        return path.Contains("]") && path.Contains(":");
    case ServerTypeStratusVOS:
        return path.StartsWith("%");
    case ServerTypeTandemGuardian:
        return path.StartsWith("\\");
    default:
        return path.StartsWith("/");
    }
}

void SplitFTPPath(const wxString& path, ServerType serverType, wxString& folder, wxString& name,
                  bool& isFolder)
{
    wxString text = path;
    // Decoding comes before splitting, so an encoded separator separates too: /a%2Fb gives /a and
    // b. A path with literal percent signs has to go through EscapePercentSigns first.
    PercentDecode(path, text);
    switch (serverType) {
    case ServerTypeAS400:
    case ServerTypeFileNameOnly:
    case ServerTypeHP3000VeSoft:
    case ServerTypeMVS:
    case ServerTypeOS9000:
        name = text;
        return;
    case ServerTypeBS2000:
        SplitBs2000(text, folder, name, isFolder);
        return;
    case ServerTypeOpenVMS:
        SplitOpenVms(text, folder, name);
        return;
    case ServerTypeStratusVOS:
        SplitStratus(text, folder, name, isFolder);
        return;
    case ServerTypeTandemGuardian:
        SplitTandem(text, folder, name);
        return;
    default:
        SplitSlashes(text, folder, name);
        return;
    }
}

wxString EscapePercentSigns(const wxString& path)
{
    wxString escaped = path;
    // Every "%" is escaped, even one that already starts an escape: %41 becomes %2541 and decodes
    // to %41 again. Apply it exactly once per decoding.
    escaped.Replace("%", "%25");
    return escaped;
}

void SplitFTPUrl(const wxString& url, ServerType serverType, wxString& folder, wxString& name,
                 bool& isFolder)
{
    // wxURI ends the path at a "?" or "#", so these must be escaped in the URL when they belong to
    // a name.
    SplitFTPPath(wxURI(url).GetPath(), serverType, folder, name, isFolder);
}

} // namespace orv
