// The names of the compare modes 1 to 7 as the new-session menu shows them.
#pragma once

#include <wx/string.h>

// The translated name; empty for a value outside 1 to 7.
wxString CompareModeName(int mode);
