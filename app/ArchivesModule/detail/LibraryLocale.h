// libarchive converts names between an archive's character set and the calling
// thread's locale. For the duration of one library call this puts the thread in a
// locale whose character set is that of the file names on disk, so the names it hands
// over are file-name bytes whatever the process's locale is. Restores the thread's
// previous locale on destruction.
#pragma once

#include <locale.h>

namespace archives::detail {

class LibraryLocale
{
public:
    enum class Names
    {
        FileNames, // the file names' character set (UTF-8 unless the toolkit says otherwise)
        Bytes      // plain bytes: the library converts nothing and marks nothing as UTF-8
    };

    explicit LibraryLocale(Names names = Names::FileNames);
    ~LibraryLocale();
    LibraryLocale(const LibraryLocale&) = delete;
    LibraryLocale& operator=(const LibraryLocale&) = delete;

private:
    locale_t m_previous = nullptr;
};

// True when names on disk are UTF-8 (the toolkit's file-name conversion says so).
bool FileNamesAreUtf8();

} // namespace archives::detail
