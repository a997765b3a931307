// The name test of a folder comparison over arbitrary filter texts. The input is split
// at its NUL bytes into the ignore filter, the match filter and a name, each as file
// names are read (any bytes).
#include "Config/NativePath.h"
#include "folders/IgnoreNameRule.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void CheckFolderFilters(bool condition)
{
    if (!condition)
        std::abort();
}

std::string Piece(const char*& at, const char* end)
{
    const char* start = at;
    while (at < end && *at)
        ++at;
    std::string piece(start, at);
    if (at < end)
        ++at;
    return piece;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* at = reinterpret_cast<const char*>(data);
    const char* end = at + size;
    const wxString ignore(FromNativeBytes(Piece(at, end)));
    const wxString match(FromNativeBytes(Piece(at, end)));
    const std::wstring name = FromNativeBytes(Piece(at, end));
    const FolderNameFilter filter(ignore, match);
    for (int folder : {0, 1}) {
        const int left = IsIgnoreNameT(ignore, match, name.c_str(), folder);
        CheckFolderFilters(left == 0 || left == 1);
        CheckFolderFilters(left == (filter.Ignores(name.c_str(), folder != 0) ? 1 : 0));
        CheckFolderFilters(!ignore.empty() || !match.empty() || left == 0);
    }
    // The match filter never leaves out a folder: only the ignore filter does.
    CheckFolderFilters(IsIgnoreNameT(wxString(), match, name.c_str(), 1) == 0);
    for (const std::wstring& pattern : filter.IgnorePatterns()) {
        CheckFolderFilters(pattern.empty() ||
                           MatchesWildcard(pattern.c_str(), pattern.size(), pattern) ||
                           pattern.find_first_of(L"*?") != std::wstring::npos);
        CheckFolderFilters(MatchesWildcard(name.c_str(), name.size(), L"*"));
    }
    return 0;
}
