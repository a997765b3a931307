// The installed-locale list from what the locale program prints: one name per line
// (a CR before the LF dropped, an unfinished last line kept), printable names as
// printed, and "C" alone when it prints no line.
#include "common/InstalledLocales.h"
#include "driver/FuzzInput.h"
#include "driver/PrintedLines.h"
#include "support/TempDir.h"

#include <sys/stat.h>

#include <string>

namespace {

bool Printable(const std::string& line)
{
    for (char c : line)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One folder for the whole run: a program that prints the input file.
    static TempDir folder;
    static const std::string output = folder.File("printed");
    static const std::string program = [] {
        const std::string path = folder.File("locale");
        TempDir::WriteFile(path, "#!/bin/bash\n[ \"$1\" = -a ] && exec /bin/cat " + output + "\n");
        ::chmod(path.c_str(), 0700);
        return path;
    }();
    const std::string printed(reinterpret_cast<const char*>(data), size);
    TempDir::WriteFile(output, printed);

    wxArrayString locales;
    orv::GetInstalledLocales(locales, wxString::FromUTF8(program));
    const std::vector<std::string> lines = PrintedLines(printed);
    if (lines.empty()) {
        FUZZ_CHECK(locales.size() == 1 && locales[0] == "C");
        return 0;
    }
    FUZZ_CHECK(locales.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Printable(lines[i]))
            FUZZ_CHECK(locales[i] == wxString::FromUTF8(lines[i]));
    return 0;
}
