// The preview of the folder views' date and time pattern: the pattern rendered for
// one instant by the views' own renderer, so the preview shows what the views will
// show, then trimmed and shifted with spaces to imitate the chosen alignment in a
// one-line field.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <functional>

// The pattern rendered for when; every token of one evaluation sees the same instant.
wxString EvaluateDateTimePattern(const wxString& pattern, const wxDateTime& when);

// The spaces to put before a text of textWidth pixels in a field of fieldWidth pixels,
// a space being spaceWidth: alignment 1 right, 0 centred, any other code none. Fewer
// than six spaces' room adds none; more adds all but five.
int AlignmentSpaces(int fieldWidth, int textWidth, int spaceWidth, int alignment);

// The text trimmed at both ends and shifted by AlignmentSpaces, measure giving a
// text's width in the field's font.
wxString SetAlignment(const wxString& text, int alignment, int fieldWidth,
                      const std::function<int(const wxString&)>& measure);
