// The one-line text of a listing entry: 22 fields joined with "|", texts in
// hexadecimal (so a "|" in a name survives) except the account id, which goes as it
// is. Children are not part of it. The batch download keeps its index file in it.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/string.h>

namespace orv {

void ToString(const FileItem& value, wxString& text);
// Field by field by position; a missing field, a date that does not parse and an
// unknown type text keep the value's own.
void FromString(FileItem& value, const wxString& text);

} // namespace orv
