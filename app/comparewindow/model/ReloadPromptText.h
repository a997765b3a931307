// The text of the question a changed file raises: its path cut into lines of 61
// characters, a blank line, then the fixed sentence.
#pragma once

#include <wx/string.h>

wxString ReloadPromptText(const wxString& path);
