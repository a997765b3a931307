// What the program reads from its environment. Input: a byte of switches, the four
// locale variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) one per line, then a text
// read as /proc/meminfo, as a mount table and, now and then, as what a program
// writes. Preferred languages must be codes without codeset or modifier, memory
// figures whole kilobytes, and output lines the text itself.
#include "driver/FuzzInput.h"
#include "driver/PrintedLines.h"
#include "platform/LocaleDateFormat.h"
#include "platform/MemoryInfo.h"
#include "platform/MountedVolumes.h"
#include "platform/PreferredLanguages.h"
#include "platform/Process.h"
#include "support/TempDir.h"

#include <map>

namespace {

void CheckLanguages(const std::map<std::string, std::string>& variables)
{
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    for (const std::string& code : zdPlatform::PreferredLanguages(lookup)) {
        FUZZ_CHECK(!code.empty() && code != "C" && code != "POSIX");
        FUZZ_CHECK(code.find_first_of(".@:") == std::string::npos);
    }
}

void CheckMeminfo(const std::string& text)
{
    const zdPlatform::MemoryInfo info = zdPlatform::ParseProcMeminfo(text);
    FUZZ_CHECK(info.available % 1024 == 0 && info.physical % 1024 == 0);
}

void CheckMountTable(const std::string& text)
{
    const auto removable = [](const std::string& device) { return device.size() % 2 == 0; };
    for (const zdPlatform::MountedVolume& volume : zdPlatform::ParseMountTable(text, removable))
        FUZZ_CHECK(!volume.path.empty() && volume.path.size() <= text.size());
}

void CheckProgramOutput(const std::string& text)
{
    static const TempDir folder("/dev/shm");
    const std::string path = folder.File("output");
    TempDir::WriteFile(path, text);
    const zdPlatform::ProcessOutput output = zdPlatform::RunProcess({"/bin/cat", path});
    FUZZ_CHECK(output.started && output.exitStatus == 0 && output.err.empty());
    FUZZ_CHECK(output.out == PrintedLines(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t switches = input.Byte();
    std::map<std::string, std::string> variables;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = input.Field();
        if (!value.empty() || (switches & 1))
            variables[name] = value.c_str();
    }
    const std::string text = input.Rest();
    CheckLanguages(variables);
    CheckMeminfo(text);
    CheckMountTable(text);
    if ((switches & 0x0E) == 0x0E)
        CheckProgramOutput(text);
    if (switches & 0x10) {
        const std::string locale = variables.count("LANG") ? variables["LANG"] : std::string();
        zdPlatform::FormatMediumDate(1970 + switches, 1 + switches % 12, 1 + switches % 28,
                                     locale.substr(0, 64));
    }
    return 0;
}
