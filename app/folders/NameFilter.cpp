/*
 * Matches names against filter texts and cuts lists and paths apart. IsIgnoreNameOnSetFilterT
 * lowers the filter, tries its pieces and then its follower words, and stops at the first match.
 * Each test goes through TestFilter, which turns the pattern into a whole-name one with
 * AnchoredPattern and hands it to Glob. The list splitter and the path cut stand apart from that
 * route.
 */
#include "folders/NameFilter.h"

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kMaxFollowerWords = 30;

bool IsWildcard(wxUniChar ch)
{
    return ch == '*' || ch == '?';
}
bool IsSeparator(wxUniChar ch)
{
    return ch == ';' || ch == ',';
}
bool EndsPiece(wxUniChar ch)
{
    return ch == ' ' || IsSeparator(ch);
}

// Whole-text wildcard match; a star backtracks to its last position only, which is
// enough for "*" and "?" patterns.
bool Glob(const wxString& name, const wxString& pattern)
{
    size_t ni = 0;
    size_t pi = 0;
    size_t starPi = wxString::npos;
    size_t starNi = 0;
    while (ni < name.length()) {
        if (pi < pattern.length() && pattern[pi] == '*') {
            starPi = pi++;
            starNi = ni;
        } else if (pi < pattern.length() && (pattern[pi] == '?' || pattern[pi] == name[ni])) {
            ++pi;
            ++ni;
        } else if (starPi != wxString::npos) {
            pi = starPi + 1;
            ni = ++starNi;
        } else {
            return false;
        }
    }
    // Stars left over may stand for nothing, so "read*", made from "read", also matches "read"
    // itself.
    while (pi < pattern.length() && pattern[pi] == '*')
        ++pi;
    return pi == pattern.length();
}

// The whole-name pattern a filter pattern stands for.
wxString AnchoredPattern(const wxString& pattern)
{
    // Finds where the literal text after the last wildcard begins. For "*.txt" that is 1, a ".",
    // giving "**.txt", which ties the name's end; for "a.txt" it is 0, an "a", giving "a.txt*",
    // which also matches "a.txt.bak".
    size_t start = pattern.length();
    while (start > 0 && !IsWildcard(pattern[start - 1]))
        --start;
    if (start < pattern.length() && pattern[start] == '.')
        return pattern.substr(0, start) + "*" + pattern.substr(start);
    return pattern + "*";
}

size_t PieceEnd(const wxString& text, size_t from)
{
    while (from < text.length() && !EndsPiece(text[from]))
        ++from;
    return from;
}

std::vector<wxString> FollowerWords(const wxString& filter)
{
    std::vector<wxString> words;
    for (size_t at = filter.find("; "); at != wxString::npos && words.size() < kMaxFollowerWords;
         at = filter.find("; ", at + 2)) {
        const size_t start = at + 2;
        words.push_back(filter.substr(start, PieceEnd(filter, start) - start));
    }
    return words;
}

bool Matches(const wxString& name, const wxString& pattern)
{
    return TestFilter(&name, static_cast<int>(name.length()), pattern) == 1;
}

} // namespace

int TestFilter(const wxString* name, int nameLength, const wxString& pattern)
{
    if (!name || nameLength <= 0)
        return 0;
    // A nameLength beyond the text is cut to the text's own length.
    const size_t length = std::min(static_cast<size_t>(nameLength), name->length());
    return Glob(name->substr(0, length), AnchoredPattern(pattern)) ? 1 : 0;
}

int IsIgnoreNameOnSetFilterT(const wxString& name, const wxString& filter)
{
    if (filter.empty())
        return 0;
    const wxString lowered = filter.Lower();
    size_t p = 0;
    do {
        const size_t end = PieceEnd(lowered, p);
        if (Matches(name, lowered.substr(p, end - p)))
            return 0;
        p = end;
        // Runs of separators are skipped together, so "a, ;b" gives the pieces "a" and "b".
        while (p < lowered.length() && EndsPiece(lowered[p]))
            ++p;
    } while (p < lowered.length());
    for (const wxString& word : FollowerWords(lowered)) {
        if (Matches(name, word))
            return 0;
    }
    return 1;
}

wxString GetValueIgnoreDirM(const wxString& list, int& listLength, int& cursor)
{
    // A negative listLength counts as 0, and one past the end is cut to the list's length.
    const size_t length = std::min(static_cast<size_t>(std::max(listLength, 0)), list.length());
    int count = 0;
    for (size_t start = 0; start < length;) {
        size_t end = start;
        while (end < length && !IsSeparator(list[end]))
            ++end;
        if (end > start) {
            // With "a;;b" and cursor 1, "a" is number 0, the empty piece is not counted, and "b"
            // is returned with cursor 2. The next call finds nothing and sets -1. An entry of
            // blanks is counted and comes back empty, so the cursor, not the text, tells the end.
            if (count == cursor) {
                cursor = count + 1;
                wxString entry = list.substr(start, end - start);
                return entry.Trim(true).Trim(false);
            }
            ++count;
        }
        start = end + 1;
    }
    cursor = -1;
    return wxString();
}

void RemoveAsteriskQuestion(wxString& path)
{
    size_t wildcard = path.find('*');
    if (wildcard == wxString::npos)
        wildcard = path.find('?');
    if (wildcard == wxString::npos)
        return;
    const size_t slash = path.rfind('/', wildcard);
    path.erase(slash == wxString::npos ? 0 : slash + 1);
}
