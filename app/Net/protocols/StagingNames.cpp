/*
 * Makes and recognises temporary upload names; both functions rely on the same mark and digit
 * count.
 */
#include "Net/protocols/StagingNames.h"

#include <random>

namespace orv {
namespace {

const wxString kMark = ".zdpart-";
constexpr size_t kDigits = 8;

} // namespace

wxString StagingName(const wxString& name)
{
    std::random_device random;
    // "a.txt" may become ".a.txt.zdpart-0012ab9f"; zero padding keeps the digits at eight.
    return wxString::Format(".%s%s%08x", name, kMark, unsigned(random()));
}

bool IsStagingName(const wxString& name)
{
    const size_t mark = name.rfind(kMark);
    // A mark position below 2 would leave no name between the dot and the mark.
    if (!name.StartsWith(".") || mark == wxString::npos || mark < 2 ||
        name.length() != mark + kMark.length() + kDigits)
        return false;
    for (size_t at = mark + kMark.length(); at < name.length(); ++at) {
        const wxUniChar c = name[at];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace orv
