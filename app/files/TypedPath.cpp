#include "files/TypedPath.h"

#include "files/PathEnds.h"
#include "files/RemotePathForms.h"
#include "services/WideStringCleaners.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const wchar_t kEmptyFile[] = L"%EMPTY_FILE%";

bool NamesAnEntry(const std::wstring& path)
{
    struct stat status;
    return ::lstat(wxString(path).fn_str(), &status) == 0;
}

// Quotes around a pasted path go, and so do all others where they name nothing; a file
// that is there keeps the quotes of its own name.
void RemoveQuotesUnlessNamed(wchar_t* buffer, int capacity)
{
    const std::wstring given(buffer);
    if (NamesAnEntry(given))
        return;
    const size_t length = given.size();
    if (length >= 2 && given.front() == L'"' && given.back() == L'"' &&
        NamesAnEntry(given.substr(1, length - 2))) {
        std::fill_n(buffer, capacity, L'\0');
        std::copy(given.begin() + 1, given.end() - 1, buffer);
        return;
    }
    RemoveQuotesW(buffer, capacity);
}

std::wstring CollapseSlashRuns(const std::wstring& path)
{
    std::wstring out;
    for (wchar_t c : path)
        if (c != L'/' || out.empty() || out.back() != L'/')
            out += c;
    return out;
}

// Resolves "." and ".." after the first "/"; the text before it is kept as it is.
std::wstring ResolveDots(const std::wstring& text)
{
    const size_t first = text.find(L'/');
    if (first == std::wstring::npos)
        return text;
    std::wstring out = text.substr(0, first + 1);
    std::vector<size_t> kept; // where each kept component starts in out
    size_t start = first + 1;
    while (start <= text.size()) {
        size_t end = text.find(L'/', start);
        const bool slashEnded = end != std::wstring::npos;
        if (!slashEnded)
            end = text.size();
        const std::wstring part = text.substr(start, end - start);
        if (part == L"..") {
            if (!kept.empty()) {
                out.resize(kept.back());
                kept.pop_back();
            }
        } else if (part != L".") {
            kept.push_back(out.size());
            out += part;
            if (slashEnded)
                out += L'/';
        }
        start = end + 1;
    }
    return out;
}

} // namespace

wxString ValidateComboFilePath(wxString path, wchar_t)
{
    if (path.empty() || IsFTPFile(path.wc_str()))
        return path;
    return AddRemoveSlashes(wxString(CollapseSlashRuns(path.ToStdWstring())), 1, 0);
}

void RemoveExtraSlases(wxString& path)
{
    if (IsFTPFile(path.wc_str()))
        return;
    wxString out = "/";
    for (const wxString& piece : wxSplit(path, '/', '\0'))
        if (!piece.empty())
            out += piece + "/";
    path = out;
}

int IsHTMLFileW(const wchar_t* text)
{
    if (!text || !*text)
        return 0;
    std::wstring lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    for (const wchar_t* prefix : {L"http://", L"https://", L"www."})
        if (lower.compare(0, std::wcslen(prefix), prefix) == 0)
            return 1;
    return 0;
}

int TestForFullPathW(wchar_t* buffer, int& isEmptyFile, int& isWeb, int& isRemote, int capacity,
                     int skipWeb)
{
    isWeb = 0;
    isRemote = 0;
    if (!buffer || capacity < kTypedPathCapacity)
        return 0;
    // Everything below reads up to a terminator, so the buffer must hold one.
    if (wcsnlen(buffer, capacity) == static_cast<size_t>(capacity))
        buffer[capacity - 1] = L'\0';
    RemoveQuotesUnlessNamed(buffer, capacity);
    if (!skipWeb && IsHTMLFileW(buffer)) {
        isWeb = 1;
        return 1;
    }
    if (IsFTPFile(buffer) || IsRemoteAddress(buffer)) {
        isRemote = 1;
        return 1;
    }
    isEmptyFile = std::wcscmp(buffer, kEmptyFile) == 0 ? 1 : 0;
    if (isEmptyFile)
        return 0;
    const size_t length =
        std::min(std::wcslen(buffer), static_cast<size_t>(kTypedPathCapacity - 1));
    const std::wstring resolved = ResolveDots(std::wstring(buffer, length));
    std::fill_n(buffer, capacity, L'\0');
    std::copy_n(resolved.begin(), std::min(resolved.size(), static_cast<size_t>(capacity - 1)),
                buffer);
    return 0;
}
