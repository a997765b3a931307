// Heap wide strings owned through a pointer (application-wide helpers). Two
// families that are never mixed: the RewriteStringT routines allocate and free
// with malloc and free, RewriteString and WriteInString with new[] and
// delete[]. New buffers are zero-filled; the texts given may be the target's
// own text.
#pragma once

#include <wx/string.h>

// Assigns text to out when text is given.
void ZDxLoadString(wxString& out, const wchar_t* text);

// malloc family. All three null: an empty string. Otherwise a, b and c joined
// (a null one counts as empty); an empty result is null unless keepEmpty.
void RewriteStringT(wchar_t*& target, const wchar_t* a, const wchar_t* b, const wchar_t* c,
                    int keepEmpty);
// An empty text gives null unless keepEmpty.
void RewriteStringT(wchar_t*& target, const wxString& text, int keepEmpty);

// new[] family: the same for a string, and for a wide text, where null gives
// an empty string.
void RewriteString(wchar_t*& target, const wxString& text, int keepEmpty);
void RewriteString(wchar_t*& target, const wchar_t* text, int keepEmpty);
// Appends text to the target (null counts as empty); a null text changes nothing.
void WriteInString(wchar_t*& target, const wchar_t* text);
