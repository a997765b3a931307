// The installed-locale list from what the locale program prints: one name per line
// (a CR before the LF dropped, an unfinished last line kept), printable names as
// printed, and "C" alone when it prints no line.
#include "common/InstalledLocales.h"
#include "driver/FuzzInput.h"
#include "support/TempDir.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> PrintedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const bool finished = end != std::string::npos;
        std::string line = text.substr(start, finished ? end - start : std::string::npos);
        if (finished && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = finished ? end + 1 : text.size();
    }
    return lines;
}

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
        TempDir::WriteFile(path, "#!/bin/sh\n[ \"$1\" = -a ] && exec /bin/cat " + output + "\n");
        ::chmod(path.c_str(), 0700);
        return path;
    }();
    const std::string printed(reinterpret_cast<const char*>(data), size);
    TempDir::WriteFile(output, printed);

    wxArrayString locales;
    orv::GetInstalledLocales(locales, wxString::FromUTF8(program));
    const std::vector<std::string> lines = PrintedLines(printed);
    if (lines.empty()) {
        Check(locales.size() == 1 && locales[0] == "C");
        return 0;
    }
    Check(locales.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Printable(lines[i]))
            Check(locales[i] == wxString::FromUTF8(lines[i]));
    return 0;
}
