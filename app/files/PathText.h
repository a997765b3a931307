// The relative part, the common leading folder and a shortened form of paths
// (application-wide helpers). Prefixes count only at folder boundaries: /a is no
// prefix of /ab/c.
#pragma once

#include <wx/string.h>

// out: full below base, without a leading "/" (base /a/ and full /a/b give b);
// empty when full does not lie below base, or either is empty.
void GetRelativePath(const wxString& base, const wxString& full, wxString& out);

// The longest common leading folder of a and b, ending in "/", or the shorter of
// the two when it is a folder of the other (or they are equal). a when either is
// empty, and also when nothing but the root "/" is common: the caller puts the
// result in place of a compare side's root, which must never widen to "/".
wxString GetLCSPath(const wxString& a, const wxString& b);

// Replaces the count folder names that follow the (skip + 1)-th "/" by "...":
// /a/b/c/d.txt gives /.../b/c/d.txt for count 1. The buffer is a new[] heap
// string (RewriteString); false, buffer unchanged, when there are not enough
// folders or the names to replace are empty.
bool AbbreviatePathW(wchar_t*& buffer, int count, int skip);
