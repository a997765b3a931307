// What the swap-file naming needs of a compare window: a new empty temporary file
// that the window records for deletion. The compare window implements it (with
// CreateEmptyTempFile of TempFiles.h); tests use a fake.
#pragma once

#include <wx/string.h>

class zdxTempFileSource
{
public:
    virtual ~zdxTempFileSource() = default;
    // The new file's path; the empty text when none could be made.
    virtual wxString CreateEmptyTempFile() = 0;
};
