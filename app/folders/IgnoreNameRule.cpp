/*
 * Decides from two filters whether a name is left out. The constructor splits the ignore text once
 * into lowered patterns. Ignores then lowers the name, asks the match filter about files only, and
 * tries the patterns in turn until one fits.
 */
#include "folders/IgnoreNameRule.h"

#include "folders/NameFilter.h"

#include <cwchar>
#include <cwctype>

namespace {

wchar_t SeparatorOf(const wxString& filter)
{
    // "a;b,c" splits at the comma into "a;b" and "c"; in ",a;b" the comma is at position 0, so the
    // split is at ";" into ",a" and "b".
    const size_t comma = filter.find(',');
    return comma != wxString::npos && comma != 0 ? L',' : L';';
}

std::vector<std::wstring> SplitIgnoreFilter(const wxString& filter)
{
    std::vector<std::wstring> entries;
    const std::wstring text = filter.Lower().ToStdWstring();
    const wchar_t separator = SeparatorOf(filter);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::wstring::npos)
            end = text.size();
        // An entry of blanks passes this test and is stored empty after the trim. Ignores
        // therefore skips empty patterns, since an empty pattern would match an empty name.
        if (end > start) {
            wxString entry(text.substr(start, end - start));
            entry.Trim(true).Trim(false);
            entries.push_back(entry.ToStdWstring());
        }
        start = end + 1;
    }
    return entries;
}

std::wstring Lowered(const wchar_t* name)
{
    std::wstring text = name ? name : L"";
    for (wchar_t& ch : text)
        ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return text;
}

} // namespace

bool MatchesWildcard(const wchar_t* text, size_t length, const std::wstring& pattern)
{
    size_t ti = 0;
    size_t pi = 0;
    size_t starPi = std::wstring::npos;
    size_t starTi = 0;
    while (ti < length) {
        if (pi < pattern.size() && pattern[pi] == L'*') {
            starPi = pi++;
            starTi = ti;
        } else if (pi < pattern.size() && (pattern[pi] == L'?' || pattern[pi] == text[ti])) {
            ++pi;
            ++ti;
        } else if (starPi != std::wstring::npos) {
            // The last star takes one more character and the rest is tried again: "*ab" on "aab"
            // fails at the second "a", then fits from position 1.
            pi = starPi + 1;
            ti = ++starTi;
        } else {
            return false;
        }
    }
    while (pi < pattern.size() && pattern[pi] == L'*')
        ++pi;
    return pi == pattern.size();
}

FolderNameFilter::FolderNameFilter(const wxString& ignoreFilter, const wxString& matchFilter)
    : m_ignore(SplitIgnoreFilter(ignoreFilter)), m_match(matchFilter)
{
}

bool FolderNameFilter::Ignores(const wchar_t* name, bool isFolder) const
{
    if (!IsActive())
        return false;
    const std::wstring lowered = Lowered(name);
    if (!isFolder && !m_match.empty() && IsIgnoreNameOnSetFilterT(wxString(lowered), m_match))
        return true;
    for (const std::wstring& pattern : m_ignore) {
        if (!pattern.empty() && MatchesWildcard(lowered.data(), lowered.size(), pattern))
            return true;
    }
    return false;
}

int IsIgnoreNameT(const wxString& ignoreFilter, const wxString& matchFilter, const wchar_t* name,
                  int isFolder)
{
    return FolderNameFilter(ignoreFilter, matchFilter).Ignores(name, isFolder != 0) ? 1 : 0;
}
