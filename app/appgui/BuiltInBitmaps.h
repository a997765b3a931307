// The program's built-in pictures by name (status marks, merge buttons, result marks,
// remote tree and check-box icons, message-box icons, the new-session banner). The PNG
// images are drawn for this program (scripts/draw_bitmaps.py, resources/bitmaps/) and
// compiled in, each at normal and at double resolution. Application-wide helpers;
// user-interface thread.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

// Set once at start-up from the display: with it set, pictures are decoded from their
// double-resolution image and carry scale factor 2, keeping their logical size.
void SetBuiltInBitmapsHighResolution(bool highResolution);
bool IsBuiltInBitmapsHighResolution();

// A new bitmap of the picture with exactly that name (case-sensitive, whole text), or
// of the 16x16 placeholder for any other name. Never fails.
wxBitmap GetBitmapFromName(const wxString& name);

// The new-session banner for a two-letter language code: "de", "es", "fr", "it", "ja",
// "ko" and "zh" have their own; anything else (empty, "en", "de_DE") the English one.
wxBitmap GetLanguageSpecificBitmap(const wxString& language);

// Decodes PNG bytes (adding the toolkit's PNG reader when it is missing); an invalid
// image when they do not decode.
wxImage DecodePng(const unsigned char* data, std::size_t size);
