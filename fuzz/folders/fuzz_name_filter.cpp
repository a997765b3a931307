// The name filter grammar over arbitrary typed text. The input is split at its
// first NUL byte into a filter (or pattern, or list) and a name, each UTF-8 when
// valid and one character per byte otherwise.
#include "folders/NameFilter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

wxString Decode(const char* bytes, size_t size)
{
    wxString text = wxString::FromUTF8(bytes, size);
    // FromUTF8 gives an empty string for invalid bytes, so empty text from a non-zero size selects
    // the fallback. The single byte 0xE9 becomes one character this way.
    if (text.empty() && size > 0)
        text = wxString(bytes, wxConvISO8859_1, size);
    return text;
}

void CheckNameFilter(bool condition)
{
    if (!condition)
        std::abort();
}

// The cursor is both position and end mark: each call moves it on by one or sets it to -1 with an
// empty entry. Two entries give 1, 2, -1. Capping the count at the list's length also guarantees
// that the loop ends.
void CheckSplitter(const wxString& list)
{
    int length = static_cast<int>(list.length());
    int cursor = 0;
    int expected = 0;
    while (cursor != -1) {
        const wxString entry = GetValueIgnoreDirM(list, length, cursor);
        CheckNameFilter(cursor == -1 || cursor == ++expected);
        CheckNameFilter(entry.find_first_of(",;") == wxString::npos);
        CheckNameFilter(cursor != -1 || entry.empty());
        CheckNameFilter(expected <= static_cast<int>(list.length()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(bytes, 0, size);
    // Without a NUL the whole input is the filter and the name is empty. Later NULs stay in the
    // name.
    const size_t split = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : size;
    const wxString filter = Decode(bytes, split);
    const wxString name = split < size ? Decode(bytes + split + 1, size - split - 1) : wxString();

    const int match = TestFilter(&name, static_cast<int>(name.length()), filter);
    CheckNameFilter(match == 0 || match == 1);
    // An empty name must match no filter at all, while "*" must match every other name.
    CheckNameFilter(name.empty() ? match == 0
                                 : TestFilter(&name, static_cast<int>(name.length()), "*"));
    const int ignored = IsIgnoreNameOnSetFilterT(name.Lower(), filter);
    CheckNameFilter(ignored == 0 || ignored == 1);
    CheckNameFilter(!filter.empty() || ignored == 0);
    CheckSplitter(filter);

    wxString path = filter;
    RemoveAsteriskQuestion(path);
    // The helper may only cut from the end, so what remains is a prefix of the filter. If anything
    // was cut, no "*" may be left.
    CheckNameFilter(path.length() <= filter.length() && filter.StartsWith(path));
    CheckNameFilter(path == filter || path.find_first_of("*") == wxString::npos);
    return 0;
}
