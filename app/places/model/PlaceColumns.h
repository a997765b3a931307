// The Places list's five columns (Name, Date Modified, Type, Size and the hidden
// FullPath) and their widths kept in the setting "PlacesSplitColumnWidth" as
// "w0|w1|w2|w3|w4".
#pragma once

#include <wx/string.h>

#include <array>
#include <optional>

using PlaceColumnWidths = std::array<int, 5>;

constexpr int kPlaceFullPathColumn = 4;

// The widths for a list of client width w (FullPath 0).
PlaceColumnWidths InitialPlaceColumnWidths(int w);
// The saved widths of columns 0 to 3 (a missing or non-numeric token is 0); nothing
// for an empty setting. FullPath keeps 0 whatever the setting holds.
std::optional<std::array<int, 4>> SavedPlaceColumnWidths(const wxString& setting);
wxString PlaceColumnWidthsText(const PlaceColumnWidths& widths);
