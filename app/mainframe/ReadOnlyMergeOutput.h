// The start of the command line's read-only merge: the first file is copied to the
// output file, which the session then compares in the first file's place, so that
// merges never change the first file and the second file is shown read-only. An
// output file that exists is replaced only after the user agrees (the answer defaults
// to No). User-interface thread; questions and reports go through the prompt service.
#pragma once

#include <wx/string.h>

enum class zdxReadOnlyMergeStart
{
    kCopied,       // the output file holds a copy of the first file
    kDeclined,     // the user kept the existing output file
    kMissingInput, // "Cannot Open File(s)" was shown
    kNotWritten,   // the copy failed, was reported, and the output file is as it was
};

zdxReadOnlyMergeStart CopyReadOnlyMergeOutput(const wxString& first, const wxString& second,
                                              const wxString& output);
