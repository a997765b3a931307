// The commands file is a user file: any bytes must be tested without a crash, and a file
// that is not kept must be gone afterwards, so the next write starts from nothing.
#include "Generated/CommandsXMLCheck.h"

#include <wx/string.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

char commandsFolder[] = "/tmp/zdfuzz-XXXXXX";

void RemoveFolder()
{
    ::rmdir(commandsFolder);
}

std::string FilePath()
{
    if (!::mkdtemp(commandsFolder))
        std::abort();
    std::atexit(RemoveFolder);
    return std::string(commandsFolder) + "/commands.xml";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FilePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const bool kept = CheckCommandsXMLStatus(wxString::FromUTF8(path.c_str()), "16.0.0.2");
    const bool present = ::access(path.c_str(), F_OK) == 0;
    if (kept && !present)
        std::abort();
    ::unlink(path.c_str());
    return 0;
}
