// The ignore options come from settings and dialogs: the column-ignore option text,
// the line rules (begins with, contains, ends with) and the switches. Input: a byte
// of switches, the column text, the three patterns, one per line, then two lines
// to compare (split at the first zero byte). Lines the filter calls equal must hash
// equal, and the line rules must say what their names say.
#include "diff/CDiffLineFilter.h"
#include "diff/CDiffTestSupport.h"
#include "diff/IgnoreColumnRange.h"
#include "driver/FuzzInput.h"

#include <string_view>

namespace {

// The column text as its readers take it: the digits and the first three ":" kept,
// every other character a space, then one range per ":"-separated piece.
std::set<int> IgnoredColumns(const wxString& text)
{
    wxString kept;
    int colons = 0;
    for (wxUniChar c : text)
        kept += (c >= '0' && c <= '9') || (c == ':' && ++colons <= 3) ? c : wxUniChar(' ');
    std::set<int> columns;
    for (const wxString& piece : wxSplit(kept, ':', '\0')) {
        int first = -1, second = -1;
        FUZZ_CHECK(SetVolueDataFromTextCompIgnor(piece.wc_str(), first, second));
        FUZZ_CHECK(first >= 0 && second >= 0 && (first == 0 || second != 0));
        for (long long column = first; column <= second && column - first < 256; ++column)
            if (column > 0)
                columns.insert(static_cast<int>(column - 1));
    }
    int first = -1, second = -1;
    FUZZ_CHECK(!SetVolueDataFromTextCompIgnor(nullptr, first, second) && first == 0 && second == 0);
    return columns;
}

bool Reference(unsigned char type, std::string_view pattern, std::string_view line)
{
    if (pattern.empty() || line.size() < pattern.size())
        return false;
    if (type == 1)
        return line.substr(0, pattern.size()) == pattern;
    if (type == 2)
        return line.find(pattern) != std::string_view::npos;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line.size() >= pattern.size() && line.substr(line.size() - pattern.size()) == pattern;
}

void CheckLineRules(const std::string patterns[3], const std::string& line)
{
    for (unsigned char type = 1; type <= 3; ++type) {
        const std::string& pattern = patterns[type - 1];
        FUZZ_CHECK(IgnoreWholeLine(type, pattern.data(), pattern.size(), line.data(),
                                   line.size()) == Reference(type, pattern, line));
    }
    FUZZ_CHECK(!IgnoreWholeLine(4, line.data(), line.size(), line.data(), line.size()));
}

bool OnlyLineEnds(const std::string& text)
{
    return text.find_first_not_of("\r\n") == std::string::npos;
}

void CheckFilter(CDiffLineFilter& filter, const std::string& a, const std::string& b, bool crOnly)
{
    std::string viewA, viewB;
    filter.Filter(a.data(), a.size(), crOnly, viewA);
    filter.Filter(b.data(), b.size(), crOnly, viewB);
    std::uint64_t hashedA = 0, hashedB = 0;
    const std::uint32_t hashA = filter.Hash(a.data(), a.size(), crOnly, hashedA);
    const std::uint32_t hashB = filter.Hash(b.data(), b.size(), crOnly, hashedB);
    FUZZ_CHECK(hashedA == viewA.size() && hashedB == viewB.size());
    const bool equal = filter.GetTextCompareIgnore(a.data(), b.data(), hashedA, hashedB, a.size(),
                                                   b.size(), crOnly, crOnly);
    FUZZ_CHECK(equal == (viewA == viewB));
    FUZZ_CHECK(!equal || hashA == hashB);
    FUZZ_CHECK(filter.IsBlank(a.data(), a.size(), crOnly) == OnlyLineEnds(viewA));
    if (filter.Plain() && !crOnly)
        FUZZ_CHECK(viewA == a);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t switches = input.Byte();
    FakeDiffHost host;
    if (switches & 0x40)
        host.ignoredColumns = IgnoredColumns(TextOf(input.Field()));
    else
        IgnoredColumns(TextOf(input.Field()));
    std::string patterns[3];
    for (std::string& pattern : patterns)
        pattern = input.Field();
    const std::string a = input.Field('\0');
    const std::string b = input.Rest();

    stTMSIgnoreOptions& options = host.options;
    options.m_ignoreCase = switches & 1;
    options.m_ignoreWhiteSpace = (switches >> 1) & 1;
    options.m_ignoreTabs = (switches >> 2) & 1;
    options.m_ignoreLineTerminators = (switches >> 3) & 1;
    options.m_linesStartingWith = TextOf(patterns[0]);
    stTMSIgnoreOptions copy;
    FUZZ_CHECK(CopyIgnoreOptions(copy, options) == (switches & 0x0F || !patterns[0].empty()));
    FUZZ_CHECK(!CopyIgnoreOptions(copy, options));

    CDiffLineFilter filter(options, &host);
    CheckFilter(filter, a, b, (switches >> 4) & 1);
    CheckLineRules(patterns, a);
    CheckLineRules(patterns, b);
    return 0;
}
