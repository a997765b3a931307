/*
 * Renders a date pattern and pads the result with leading spaces, measured in pixels, to imitate
 * right or centred alignment.
 */
#include "preferences/model/DateTimePreview.h"

#include "services/DateTimeFormat.h"

wxString EvaluateDateTimePattern(const wxString& pattern, const wxDateTime& when)
{
    wxString text = pattern;
    GetDateTimeString(text, when);
    return text;
}

int AlignmentSpaces(int fieldWidth, int textWidth, int spaceWidth, int alignment)
{
    if ((alignment != 0 && alignment != 1) || spaceWidth <= 0)
        return 0;
    // With field 200, text 100 and space 4, right alignment has room for 25 spaces and adds 20;
    // centred, 12 and 7. Text wider than the field gives a negative count and no spaces.
    const int room = alignment == 1 ? fieldWidth - textWidth : fieldWidth / 2 - textWidth / 2;
    const int spaces = room / spaceWidth;
    return spaces >= 6 ? spaces - 5 : 0;
}

wxString SetAlignment(const wxString& text, int alignment, int fieldWidth,
                      const std::function<int(const wxString&)>& measure)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    if (alignment != 0 && alignment != 1)
        return trimmed;
    const int spaces = AlignmentSpaces(fieldWidth, measure(trimmed), measure(" "), alignment);
    return wxString(' ', static_cast<size_t>(spaces)) + trimmed;
}
