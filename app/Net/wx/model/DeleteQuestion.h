// The question before entries of a listing are deleted: "Are you sure you want to
// delete this item:" (or "these items:"), a blank line, then each name on a line of
// its own after four blanks.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/string.h>

namespace orv {

wxString DeleteQuestionText(const FileItemList& entries);
// Its caption.
wxString DeleteQuestionCaption();

} // namespace orv
