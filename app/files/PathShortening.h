// Shortening a path to a width in pixels for display (application-wide helper):
// folder names from the middle are replaced by "(...)/" until the text fits.
#pragma once

#include "services/PathTextMeasurer.h"
#include "services/zdxList.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

// One segment of the path being shortened: up to and including its "/".
struct stAbbriviateItem
{
    const wchar_t* position = nullptr; // into the path text, not a copy
    int length = 0;                    // in characters, its "/" included
    int width = 0;                     // in pixels, drawn alone
};

using AbbriviateList = zdxList<stAbbriviateItem, stAbbriviateItem>;

// Removes the segment at index when it lies inside the list. Returns the widths
// of the remaining segments and sets length to their characters; 0 and 0 for a
// missing or empty list.
int RemoveAbbItem(AbbriviateList* list, int index, int& length);

// Nothing happens without a rectangle or measurer, for an empty path, a width of
// 0 or less, a path that fits, or one of fewer than four segments. Otherwise one
// trailing "/" goes, and the segment at index ceil((count - 1) / 2) is removed
// until the rest and the marker fit or fewer than four segments remain; the
// marker stands where the segments were (/, a/, b/, c/, d gives /a/(...)/d).
// When it shortened, fullPath (if given) receives a malloc-family heap copy of
// the unshortened path (RewriteStringT, released with free).
void GetShortenPath(wxString& path, const wxRect* rect, const PathTextMeasurer* measurer,
                    wchar_t** fullPath);
