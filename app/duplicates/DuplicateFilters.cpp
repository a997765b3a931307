/*
 * Decides whether a name or path passes a search's patterns, with one wildcard matcher beneath
 * every test. EnumerateFile and EnumerateDir hand their lists to CompareList, which gives each
 * entry to CompareStrings directly or, in folder mode, through MatchesFolderEntry. The constructor
 * sorts the folder entries once; the tests afterwards only read them.
 */
#include "duplicates/DuplicateFilters.h"

#include <wx/wxcrt.h>

namespace {

bool SameLetter(wchar_t a, wchar_t b)
{
    return a == b || wxTolower(a) == wxTolower(b);
}

bool MatchesFolderEntry(const wxString& pattern, const wxString& name)
{
    if (!pattern.Contains("/"))
        return CompareStrings(pattern.wc_str(), name.wc_str());
    if (pattern.EndsWith("?"))
        return CompareStrings(pattern.AfterLast('/').wc_str(), name.wc_str());
    if (CompareStrings(pattern.wc_str(), name.wc_str()))
        return true;
    // Below the entry, never beside it: /u/tmp does not take /u/tmp2.
    wxString below = pattern;
    if (!below.EndsWith("/"))
        below += "/";
    below += "*";
    return CompareStrings(below.wc_str(), name.wc_str());
}

} // namespace

bool CompareStrings(const wchar_t* pattern, const wchar_t* text)
{
    if (!pattern || !text)
        return false;
    const wchar_t* p = pattern;
    const wchar_t* t = text;
    const wchar_t* resume = nullptr;
    const wchar_t* retry = nullptr;
    while (*t) {
        if (*p == L'*') {
            if (p[1] == 0)
                return true;
            ++p;
            // The star takes nothing at first; after a mismatch it takes one character more and
            // the rest is tried again. With *ab on aab, b fails at the second a, then ab restarts
            // there and matches.
            resume = p;
            retry = t + 1;
            continue;
        }
        if (*p == L'#') {
            if (*t == L'.')
                return false;
            if (*t >= L'0' && *t <= L'9')
                ++t;
            ++p;
            continue;
        }
        if (*p == L'?' || (*p && SameLetter(*p, *t))) {
            ++p;
            ++t;
            continue;
        }
        if (!resume)
            return false;
        p = resume;
        t = retry++;
    }
    // The text is used up, so only stars may remain: an empty text matches "*" but not "?".
    while (*p == L'*')
        ++p;
    return *p == 0;
}

bool CompareList(const std::vector<wxString>& patterns, const wxString& name, int folderMode)
{
    for (const wxString& pattern : patterns) {
        const bool match = folderMode == 1 ? MatchesFolderEntry(pattern, name)
                                           : CompareStrings(pattern.wc_str(), name.wc_str());
        if (match)
            return true;
    }
    return false;
}

DuplicateFilters::DuplicateFilters(std::vector<wxString> include, std::vector<wxString> exclude,
                                   std::vector<wxString> excludeFolder)
    : m_include(std::move(include)), m_exclude(std::move(exclude)),
      m_excludeFolder(std::move(excludeFolder))
{
    // Reads the member, since the parameter has been moved from.
    for (const wxString& entry : m_excludeFolder)
        (entry.Contains("/") ? m_excludeFolderPaths : m_excludeFolderNames).push_back(entry);
}

bool DuplicateFilters::EnumerateFile(const wxString& name) const
{
    // Exclusion wins: with *.jpg included and tmp* excluded, tmp1.jpg is refused.
    if (!m_exclude.empty() && CompareList(m_exclude, name, 0))
        return false;
    if (!m_include.empty())
        return CompareList(m_include, name, 0);
    return true;
}

bool DuplicateFilters::EnumerateDir(const wxString& path, bool isFolder) const
{
    if (m_excludeFolder.empty())
        return true;
    if (!isFolder)
        return !CompareList(m_excludeFolder, path, 1);
    // The path must come without a closing "/", or the name is empty here.
    const wxString name = path.AfterLast('/');
    return !CompareList(m_excludeFolderNames, name, 1) &&
           !CompareList(m_excludeFolderPaths, path, 1);
}
