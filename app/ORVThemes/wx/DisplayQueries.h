// What the theme code asks of the attached displays.
#pragma once

namespace orvThemes {

// True when some display has a content scale factor above 1 (a high-resolution
// display); the application asks once at start-up.
bool isRetinaDisplayAttached();

} // namespace orvThemes
