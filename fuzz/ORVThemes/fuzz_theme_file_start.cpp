// A theme file's first bytes say how it is encoded: a byte-order mark, else UTF-8.
// Input: the file's bytes. What the reader gives is UTF-8; a file without a mark that
// is UTF-8 (and holds no NUL, which no XML holds) comes back as its own bytes, every
// line end kept; one with the UTF-8 mark comes back without it.
#include "ORVThemes/ThemeFile.h"
#include "common/Utf8Check.h"
#include "driver/FuzzInput.h"
#include "driver/MemoryTempFolder.h"
#include "support/TempDir.h"

#include <wx/log.h>

namespace {

bool StartsWith(const std::string& bytes, const std::string& start)
{
    return bytes.compare(0, start.size(), start) == 0;
}

bool HasMark(const std::string& bytes)
{
    return StartsWith(bytes, "\xEF\xBB\xBF") || StartsWith(bytes, "\xFF\xFE") ||
           StartsWith(bytes, "\xFE\xFF") || StartsWith(bytes, std::string("\0\0\xFE\xFF", 4));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    UseMemoryTempFolder();
    static TempDir folder;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = folder.File("theme.xe-theme");
    TempDir::WriteFile(path, bytes);

    const std::string text = orvThemes::ThemeFile::LoadDefFromFile(wxString::FromUTF8(path));
    FUZZ_CHECK(orv::IsWellFormedUtf8(text));
    // XML holds no U+0000: a file with NUL bytes is no theme, whatever it reads as.
    const bool text8 = orv::IsWellFormedUtf8(bytes) && bytes.find('\0') == std::string::npos;
    if (!HasMark(bytes) && text8)
        FUZZ_CHECK(text == bytes);
    if (StartsWith(bytes, "\xEF\xBB\xBF") && text8)
        FUZZ_CHECK(text == bytes.substr(3));
    return 0;
}
