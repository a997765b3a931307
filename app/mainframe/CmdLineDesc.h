// The program's command-line grammar: the switches, options and the files
// parameter in the toolkit's command-line description format, in their order of
// the usage text. The texts are untranslated: the table is handed to the parser
// before any catalog is loaded.
#pragma once

#include <wx/cmdline.h>

#include <cstddef>

// Entries before the end marker.
constexpr std::size_t kCmdLineEntryCount = 36;

// The table, ending with the toolkit's end marker.
const wxCmdLineEntryDesc* GetCmdLineDesc();
