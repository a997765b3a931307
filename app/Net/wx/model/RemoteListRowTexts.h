// The cells of a remote listing's row and the widths of its four columns (name,
// size, date, type). An entry whose date the server did not give, or gave in a form
// that could not be read, shows an empty date.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/string.h>

#include <array>

namespace orv {

// Empty for folders and unknown sizes; "%lld bytes" up to 1023 bytes, else the
// 1024-based short form.
wxString RemoteSizeText(const FileItem& item);
// The date as RowDateTimeText writes it at the listing's grain.
wxString RemoteDateText(const FileItem& item);
// A third of the width for the name, the rest in ninths 2 : 4 : 3, each column at
// least as wide as least says (its title's width), also past the client width.
std::array<int, 4> RemoteColumnWidths(int clientWidth, const std::array<int, 4>& least = {});

} // namespace orv
