#include "Net/parse/detail/EntryName.h"

#include "common/Utf8Check.h"

#include <string>

namespace orv::detail {

std::string_view SeparatorsOf(ServerType serverType, bool dosLine)
{
    if (dosLine)
        return "/\\";
    switch (serverType) {
    case ServerTypeOpenVMS: // DISK:[DIR.SUB]NAME, or <DIR.SUB>
        return "/[]<>:";
    case ServerTypeStratusVOS: // %system#disk>dir>name
        return "/>";
    case ServerTypeTandemGuardian: // \SYSTEM.$VOLUME.SUBVOLUME.FILE
        return "/.\\";
    default:
        return "/";
    }
}

bool IsUsableName(std::string_view name, std::string_view separators)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (c == '\0' || c == '\r' || c == '\n' || separators.find(c) != std::string_view::npos)
            return false;
    }
    // Columns counted in bytes can cut a character in two.
    return IsWellFormedUtf8(std::string(name));
}

} // namespace orv::detail
