// Names in a listing come from the server: only a name that is one plain component
// of the server's path syntax may become part of a path.
#pragma once

#include "Net/forms/AccountValueTypes.h"

#include <string_view>

namespace orv::detail {

// The characters that separate path components for a server type ("/" for every
// type: the library marks folders with it); DOS lines add "\".
std::string_view SeparatorsOf(ServerType serverType, bool dosLine);

// Not empty, not "." or "..", free of separators, NUL, CR and LF, and well-formed
// UTF-8.
bool IsUsableName(std::string_view name, std::string_view separators);

// AS/400 lists members by qualified paths (LIB/FILE.FILE/MBR.MBR) relative to the
// folder listed: each "/"-separated part must be a usable name, so that the path
// stays below that folder.
bool IsUsableQualifiedName(std::string_view name);

} // namespace orv::detail
