/*
 * Recognises, cleans and splits the textual forms of remote paths. A dropped name passes through
 * DroppedFileName, which first removes a site prefix and user information, then cuts off the mode
 * of an "FTP::" text. The splitting functions work on the text alone; the disk is asked only
 * whether a dropped name exists as given.
 */
#include "files/RemotePathForms.h"

#include "files/PathEnds.h"
#include "files/UrlUserInfo.h"

#include <wx/filename.h>

#include <algorithm>
#include <cwchar>

namespace {

const size_t kMinSitePrefix = 3;

bool IsSchemeChar(wxUniChar c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// Whether an address (a scheme in any case, then "://") starts at position at.
bool StartsAddress(const wxString& text, size_t at)
{
    size_t end = at;
    while (end < text.length() && IsSchemeChar(text[end], end == at))
        ++end;
    // At least one scheme character is required, so a bare "://" is no address.
    return end > at && text.compare(end, 3, "://") == 0;
}

// The position of the first "::" in front of an address after a prefix of at
// least kMinSitePrefix characters, npos without one.
size_t SitePrefixEnd(const wxString& text)
{
    for (size_t marker = text.find("::", kMinSitePrefix); marker != wxString::npos;
         marker = text.find("::", marker + 1)) {
        if (StartsAddress(text, marker + 2))
            return marker;
    }
    return wxString::npos;
}

void CopyCut(wchar_t* buffer, int capacity, const wxString& text)
{
    if (!buffer || capacity <= 0)
        return;
    std::fill_n(buffer, capacity, L'\0');
    const std::wstring wide = text.ToStdWstring();
    // One place is held back, so the zero fill always leaves a terminator.
    std::copy_n(wide.begin(), std::min(wide.size(), static_cast<size_t>(capacity - 1)), buffer);
}

} // namespace

bool IsFTPFile(const wchar_t* path, bool*)
{
    return path && *path && std::wcsstr(path, L"ftp://") != nullptr;
}

bool IsRemoteAddress(const wxString& text)
{
    const wxString lower = text.Left(8).Lower();
    return lower.StartsWith("ftp://") || lower.StartsWith("ftps://") ||
           lower.StartsWith("sftp://") || text.StartsWith("FTP::") || text.StartsWith("ORVNET::");
}

bool IsFTPStringDaD(const wchar_t* text, wxString& path, unsigned char& mode)
{
    if (!text)
        return false;
    // The text is handed over before the test, so path is overwritten even when the result is
    // false; mode is then left alone.
    path = text;
    if (!path.StartsWith("FTP::"))
        return false;
    mode = 0;
    const size_t question = path.find('?');
    if (question == wxString::npos)
        return true;
    unsigned value = 0;
    // Reading stops at the first character that is no digit, so "?12x" gives 12 and a "?" without
    // digits gives 0. Only the low byte is kept below: 300 would become 44.
    for (size_t i = question + 1; i < path.length() && path[i] >= '0' && path[i] <= '9'; ++i)
        value = value * 10 + static_cast<unsigned>(path[i] - '0');
    mode = static_cast<unsigned char>(value);
    path.Truncate(question);
    return true;
}

void RemoveFTPTrashFromPath(wxString& text)
{
    const size_t marker = SitePrefixEnd(text);
    if (marker == wxString::npos)
        return;
    text = StripUrlUserInfo(text.Mid(marker + 2));
    if (text.empty())
        ReportAmbiguousUrl();
}

wxString DroppedFileName(const wxString& name)
{
    wxString path = name;
    if (!wxFileName::Exists(name))
        path.Trim(true).Trim(false);
    RemoveFTPTrashFromPath(path);
    wxString item;
    unsigned char mode = 0;
    return IsFTPStringDaD(path.wc_str(), item, mode) ? item : path;
}

int ZD_FTPSplitPath(const wchar_t* path, wchar_t* first, int firstCapacity, wchar_t* second,
                    int secondCapacity)
{
    if (!path || (!first && !second))
        return 0;
    const wxString text(path);
    const size_t slash = text.find('/');
    // Without a usable "/" both buffers keep what they held.
    if (slash == wxString::npos || slash == 0)
        return 0;
    CopyCut(first, firstCapacity, text.Left(slash));
    CopyCut(second, secondCapacity, text.Mid(slash));
    return 0;
}

wxString GetFTPParent(const wchar_t* path, int& found, int& atRoot)
{
    found = 0;
    atRoot = 0;
    if (!path)
        return wxString();
    wxString text(path);
    if (text.length() <= 2)
        return text;
    const size_t slash = text.rfind('/');
    // This also guarantees that a character stands before the "/", which the next test reads.
    if (slash == wxString::npos || slash == 0 || slash == text.length() - 1)
        return text;
    found = 1;
    if (text[slash - 1] == '\\') {
        atRoot = 1;
        return text;
    }
    text[slash] = '|';
    return text;
}

bool IsFTPServerOnlyPath(const wxString& path)
{
    return path.EndsWith("//");
}

bool GetPathAndNameFromFTPLocal(const wxString& path, wxString& root, wxString& folder,
                                wxString& name, bool asRemote)
{
    if (asRemote && IsFTPFile(path.wc_str())) {
        const wxString trimmed = AddRemoveSlashes(path, 0, 0);
        const size_t slashes = trimmed.rfind("//");
        if (slashes == wxString::npos)
            return false;
        folder = trimmed.Left(slashes);
        name = trimmed.Mid(slashes + 1);
        return true;
    }
    root = AddRemoveSlashes(root, 0, 0);
    folder.clear();
    name.clear();
    // The length is tested first so that the character behind root exists when it is read.
    if (path.length() <= root.length() || !path.StartsWith(root) || path[root.length()] != '/')
        return false;
    // With root /tmp/c, the path /tmp/c/d/f.txt leaves /d/f.txt, hence folder /d and name f.txt. A
    // file directly in root gives an empty folder, and root itself with a trailing "/" leaves
    // nothing and fails.
    const wxString rest = AddRemoveSlashes(path.Mid(root.length()), 0, 0);
    const size_t slash = rest.rfind('/');
    if (rest.empty() || slash == wxString::npos)
        return false;
    folder = rest.Left(slash);
    name = rest.Mid(slash + 1);
    return true;
}

void GetLatestLocalFTPDir(const wxString& path, wxString& out)
{
    if (path.empty())
        return;
    out = path;
    out.Replace("/\\", "/");
    out = AddRemoveSlashes(out, 0, 0);
    const size_t slash = out.rfind('/');
    // A "/" at the very start or end gives no component to cut out, so the text then stays whole.
    if (slash != wxString::npos && slash > 0 && slash + 1 < out.length())
        out = out.Mid(slash + 1);
}
