// Paths typed into file boxes or given on the command line are outside input.
// Input: one path per line; the first line is the path under test, the second a
// base for the relative and common-folder helpers. Every byte is one character.
#include "files/PathShortening.h"
#include "files/PathText.h"
#include "files/RemotePathForms.h"
#include "files/TypedPath.h"
#include "services/HeapWideString.h"

#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Aborts instead of using assert, so a broken property stops the run in builds with NDEBUG too.
void CheckPathProperty(bool condition)
{
    if (!condition)
        std::abort();
}

class FixedWidth : public PathTextMeasurer
{
public:
    // The width depends only on the character count, never on the text. At 7 a character, the
    // widest rectangle used below (255) holds 36 characters.
    wxSize zdxGetTextExtent(const wchar_t*, int length) const override
    {
        return wxSize(7 * length, 12);
    }
};

// No "." or ".." component is left after the first "/".
bool Resolved(const std::wstring& text)
{
    // Text before the first "/" is not examined, so "../a" passes while "a/../b" does not.
    const size_t first = text.find(L'/');
    if (first == std::wstring::npos)
        return true;
    size_t start = first + 1;
    // The bound includes size() so that a text ending in "/" yields one last empty part. For
    // "/a/.." start reaches 3, the part is "..", and the answer is false.
    while (start <= text.size()) {
        size_t end = text.find(L'/', start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring part = text.substr(start, end - start);
        if (part == L"." || part == L"..")
            return false;
        start = end + 1;
    }
    return true;
}

std::wstring Normalised(const std::wstring& input, int& result, int& web, int& remote, int& empty)
{
    // The copy stops one short of the zero-filled buffer's end, so the text is always terminated.
    // Longer input is cut, and the returned text ends at the first zero character.
    std::vector<wchar_t> buffer(kTypedPathCapacity, L'\0');
    std::copy_n(input.begin(), std::min<size_t>(input.size(), kTypedPathCapacity - 1),
                buffer.begin());
    empty = 0;
    result = TestForFullPathW(buffer.data(), empty, web, remote, kTypedPathCapacity, 0);
    return buffer.data();
}

void CheckTypedPath(const wxString& path)
{
    int result = 0, web = 0, remote = 0, empty = 0;
    const std::wstring once = Normalised(path.ToStdWstring(), result, web, remote, empty);
    CheckPathProperty(once.size() < static_cast<size_t>(kTypedPathCapacity));
    CheckPathProperty(once.find(L'"') == std::wstring::npos);
    CheckPathProperty(result == (web || remote ? 1 : 0));
    // Only a local, non-empty result must be a fixed point: normalising it again changes nothing.
    // A result of 0 was just checked to mean web and remote are both 0, so the second call starts
    // from cleared flags.
    if (result == 0 && !empty) {
        CheckPathProperty(Resolved(once));
        int again = 0;
        CheckPathProperty(Normalised(once, again, web, remote, empty) == once);
    }
}

void CheckSeparators(const wxString& path)
{
    if (IsFTPFile(path.wc_str()))
        return;
    const wxString combo = ValidateComboFilePath(path);
    CheckPathProperty(path.empty() || (combo.EndsWith("/") && !combo.Contains("//")));
    wxString collapsed = path;
    RemoveExtraSlases(collapsed);
    // Unlike the check above, an empty path is not exempt: it too must come back with a slash at
    // both ends, which "/" alone satisfies.
    CheckPathProperty(collapsed.StartsWith("/") && collapsed.EndsWith("/") &&
                      (collapsed == "/" || !collapsed.Contains("//")));
}

void CheckRelativeAndCommon(const wxString& path, const wxString& base)
{
    wxString relative;
    GetRelativePath(base, path, relative);
    // An empty relative means no relative form, so nothing is checked. Otherwise joining must
    // restore path: base "/a" with "b/c" needs the added slash, base "/a/" does not.
    if (!relative.empty())
        CheckPathProperty(path == base + relative || path == base + "/" + relative);

    const wxString common = GetLCSPath(path, base);
    CheckPathProperty(common == path || (path.StartsWith(common) && base.StartsWith(common)));
    // A bare root does not count as common: "/a" and "/b" must not give "/".
    CheckPathProperty(common != "/" || path == "/");
}

void CheckShortening(const wxString& path, unsigned char width)
{
    // RewriteString allocates this copy, which is released with delete[]; full below is released
    // with free, so the two must not be swapped. The abbreviated text is not compared with
    // anything.
    wchar_t* buffer = nullptr;
    RewriteString(buffer, path, 1);
    AbbreviatePathW(buffer, 1 + width % 4, width % 3);
    delete[] buffer;

    wxString shown = path;
    const wxRect rect(0, 0, width, 20);
    FixedWidth measurer;
    wchar_t* full = nullptr;
    GetShortenPath(shown, &rect, &measurer, &full);
    // When shown was changed, full must hold the whole original path; when it was not, full may
    // stay null.
    CheckPathProperty(shown == path || (full && path == full));
    std::free(full);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const wxString input(bytes.data(), wxConvISO8859_1, bytes.size());
    const wxString path = input.BeforeFirst('\n');
    // Without a newline base is empty; text after a second newline is ignored here.
    const wxString base = input.AfterFirst('\n').BeforeFirst('\n');
    CheckTypedPath(path);
    CheckSeparators(path);
    CheckRelativeAndCommon(path, base);
    // Heap copies end at a zero character, so compare texts without one.
    CheckShortening(path.BeforeFirst(wxUniChar(0)), size > 0 ? data[size - 1] : 0);
    return 0;
}
