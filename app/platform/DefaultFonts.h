// The desktop's default font faces, standing in for the Mac's own.
#pragma once

namespace zdPlatform {

// The user interface face ("Lucida Grande" on the Mac).
inline constexpr const char* kDefaultUiFace = "DejaVu Sans";

} // namespace zdPlatform
