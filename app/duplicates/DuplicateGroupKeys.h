// The groups list's rows: a group's row text and the order of rows by their labels.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

// The label's first component and the group's count: "photo.jpg (3)".
wxString GroupRowText(const wxString& label, size_t count);
// The bytes a size label stands for: "Size<1.50 MB>" gives 1572864.
std::uint64_t ConvertFromKeyToSize(const wxString& key);
// Orders row texts as the groups list sorts them: by size when the first row shows
// a size, else by text without regard to case; content groups keep their order.
void SortGroupRows(std::vector<wxString>& rows);
