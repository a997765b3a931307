// The desktop's default font faces, where the design names the Mac's own.
#pragma once

namespace zdPlatform {

// The user interface face ("Lucida Grande" in the design).
inline constexpr const char* kDefaultUiFace = "DejaVu Sans";

} // namespace zdPlatform
