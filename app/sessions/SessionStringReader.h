// Reads a session string back into the settings it was written from (the reverse of
// WriteSessionString). Fields missing at the end keep the values session held.
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/string.h>

// Fills session from text; false, with session unchanged, when text holds no mode of
// 1 to 7 in its third field.
bool ReadSessionString(const wxString& text, stSessionSettings& session);
