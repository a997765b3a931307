/*
 * Compares paths as plain text, without touching the disk, and cuts them at "/" boundaries.
 * IsFolderPrefix decides for both GetRelativePath and GetLCSPath whether one path holds the other.
 * AbbreviatePathW works on its own, on a heap buffer that it replaces only on success.
 */
#include "files/PathText.h"

#include "files/PathEnds.h"
#include "services/HeapWideString.h"

#include <cwchar>

namespace {

// True when prefix names full itself or a folder that holds it.
bool IsFolderPrefix(const wxString& prefix, const wxString& full)
{
    // The length test must come before the character after the prefix is read, since equal paths
    // have none.
    return full.StartsWith(prefix) && (full.length() == prefix.length() || prefix.EndsWith("/") ||
                                       full[prefix.length()] == '/');
}

} // namespace

void GetRelativePath(const wxString& base, const wxString& full, wxString& out)
{
    out.clear();
    if (base.empty() || full.length() <= base.length() || !IsFolderPrefix(base, full))
        return;
    out = AddRemoveSlashes(full.Mid(base.length()), 0, 1);
}

wxString GetLCSPath(const wxString& a, const wxString& b)
{
    if (a.empty() || b.empty())
        return a;
    const wxString& shorter = a.length() <= b.length() ? a : b;
    const wxString& longer = a.length() <= b.length() ? b : a;
    wxString folder;
    if (IsFolderPrefix(shorter, longer)) {
        folder = shorter;
    } else {
        size_t common = 0;
        while (common < shorter.length() && shorter[common] == longer[common])
            ++common;
        // A common length of 0 is kept out because subtracting 1 would wrap around. For /a/bc and
        // /a/bd four characters agree, the last "/" among them is at 2, and the folder becomes
        // /a/.
        const size_t slash = common == 0 ? wxString::npos : shorter.rfind('/', common - 1);
        if (slash != wxString::npos)
            folder = shorter.Left(slash + 1);
    }
    return folder.length() > 1 ? folder : a;
}

bool AbbreviatePathW(wchar_t*& buffer, int count, int skip)
{
    if (!buffer || !*buffer || count <= 0)
        return false;
    const std::wstring text(buffer);
    size_t start = text.find(L'/');
    for (int i = 0; i < skip && start != std::wstring::npos; ++i)
        start = text.find(L'/', start + 1);
    if (start == std::wstring::npos || start + 1 == text.size())
        return false;
    size_t end = start;
    for (int i = 0; i < count && end != std::wstring::npos; ++i)
        end = text.find(L'/', end + 1);
    // An end right behind start means an empty name, as in "//x".
    if (end == std::wstring::npos || end < start + 2)
        return false;
    // Both enclosing slashes are kept: /a/b/c/d.txt with skip 1 and count 1 has start 2 and end 4
    // and gives /a/.../c/d.txt.
    const std::wstring shortened = text.substr(0, start + 1) + L"..." + text.substr(end);
    RewriteString(buffer, shortened.c_str(), 1);
    return true;
}
