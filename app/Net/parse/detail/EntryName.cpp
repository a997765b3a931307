/*
 * Judges whether names taken from a listing can stand as path components, against the separators
 * that the server type and the DOS flag select. The qualified check runs the plain check on each
 * part between slashes.
 */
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
        // With the OpenVMS set, "A:B" is refused for its colon; with "/" alone it passes.
        if (c == '\0' || c == '\r' || c == '\n' || separators.find(c) != std::string_view::npos)
            return false;
    }
    // Columns counted in bytes can cut a character in two.
    return IsWellFormedUtf8(std::string(name));
}

bool IsUsableQualifiedName(std::string_view name)
{
    for (;;) {
        const size_t slash = name.find('/');
        // Checked before the test for the last part, so that part is judged too; "LIB//MBR",
        // "/LIB" and "LIB/" fail on an empty part.
        if (!IsUsableName(name.substr(0, slash), "/"))
            return false;
        if (slash == std::string_view::npos)
            return true;
        name.remove_prefix(slash + 1);
    }
}

} // namespace orv::detail
