// The name test of a folder comparison: whether a listed name is left out by the
// session's ignore filter (files and folders) or its match filter (files only). The
// filters are compiled once per comparison; the test itself reads no state.
//
// Ignore filter: patterns separated by ";", or by "," when the text holds a "," that
// is not its first character (";" is then an ordinary character); empty entries are
// skipped, each entry is trimmed of white space and matched against the whole lowered
// name ("*" any run, "?" one character); an entry of blanks alone matches nothing.
// Match filter: NameFilter's IsIgnoreNameOnSetFilterT.
#pragma once

#include <string>
#include <vector>
#include <wx/string.h>

class FolderNameFilter
{
public:
    // ignoreFilter as typed (it is lowered here), matchFilter as stored.
    FolderNameFilter(const wxString& ignoreFilter, const wxString& matchFilter);

    bool IsActive() const { return !m_ignore.empty() || !m_match.empty(); }
    // True when name is to be left out.
    bool Ignores(const wchar_t* name, bool isFolder) const;

    const std::vector<std::wstring>& IgnorePatterns() const { return m_ignore; }

private:
    std::vector<std::wstring> m_ignore;
    wxString m_match;
};

// The rule as one call: 1 when name is left out, else 0. ignoreFilter is taken as
// given (the engine lowers it once per comparison); a null name counts as empty.
int IsIgnoreNameT(const wxString& ignoreFilter, const wxString& matchFilter, const wchar_t* name,
                  int isFolder);

// Whole-text wildcard match of lowered text against a lowered pattern.
bool MatchesWildcard(const wchar_t* text, size_t length, const std::wstring& pattern);
