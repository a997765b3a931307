// Paths typed into a file box or given on the command line (application-wide
// helpers): cleaning, collapsing separators, resolving "." and "..", and telling
// web addresses, remote paths and the empty-file placeholder from local paths.
#pragma once

#include <wx/string.h>

// The size of the path buffers that typed paths travel in: 782 and a terminator.
const int kTypedPathCapacity = 783;

// Every run of "/" collapsed to one and a "/" appended (folder form); a remote
// path and an empty one come back unchanged. The second argument has no effect.
wxString ValidateComboFilePath(wxString path, wchar_t unused = 0);

// "/", then each non-empty piece between separators followed by "/": a//b gives
// /a/b/, an empty path "/". Remote paths are left alone.
void RemoveExtraSlases(wxString& path);

// Needs a buffer of at least 783 characters, else 0 and nothing changes. Removes
// every double quote, unless the text names an entry that exists (only the two around
// it when without them it does). A web address (unless skipWeb) sets isWeb and a remote path
// isRemote, both giving 1. "%EMPTY_FILE%" sets isEmptyFile (written only then)
// and gives 0 unchanged. Any other text (its first 782 characters) has its "."
// components dropped and each ".." removing the component before it after the
// first "/"; what stands before the first "/" is kept (~/a/../b gives ~/b).
// A buffer without a terminator is cut at its last character first.
int TestForFullPathW(wchar_t* buffer, int& isEmptyFile, int& isWeb, int& isRemote, int capacity,
                     int skipWeb);

// 1 when the text begins with http://, https:// or www. in any letter case.
int IsHTMLFileW(const wchar_t* text);
