#include "ArchivesModule/detail/LibraryLocale.h"

#include <wx/strconv.h>

#include <atomic>
#include <cstring>

namespace archives::detail {
namespace {

locale_t MakeLocale(const char* name)
{
    locale_t made = ::newlocale(LC_CTYPE_MASK, name, nullptr);
    return made ? made : LC_GLOBAL_LOCALE;
}

// Made once and kept for the life of the process: threads switch to them at will.
locale_t LocaleFor(LibraryLocale::Names names)
{
    static const locale_t utf8 = MakeLocale("C.UTF-8");
    static const locale_t bytes = MakeLocale("C");
    if (names == LibraryLocale::Names::Bytes)
        return bytes;
    return FileNamesAreUtf8() ? utf8 : LC_GLOBAL_LOCALE;
}

} // namespace

// The toolkit's conversion may keep bytes that are no UTF-8 (and then does not call
// itself UTF-8): what it makes of a non-ASCII character tells. Asked once per
// conversion object.
bool FileNamesAreUtf8()
{
    static std::atomic<const wxMBConv*> asked{nullptr};
    static std::atomic<bool> answer{false};
    const wxMBConv* conversion = wxConvFileName;
    if (asked.load() != conversion) {
        const wxCharBuffer bytes = conversion->cWC2MB(L"\u00e9");
        answer.store(bytes.data() && std::strcmp(bytes.data(), "\xc3\xa9") == 0);
        asked.store(conversion);
    }
    return answer.load();
}

LibraryLocale::LibraryLocale(Names names) : m_previous(::uselocale(LocaleFor(names))) {}

LibraryLocale::~LibraryLocale()
{
    ::uselocale(m_previous);
}

} // namespace archives::detail
