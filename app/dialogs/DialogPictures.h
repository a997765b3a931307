// The pictures the common dialogs show, looked up in one place.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// The message-box picture for a toolkit icon flag: exclamation for wxICON_EXCLAMATION,
// error for wxICON_ERROR, question for wxICON_QUESTION, information for every other
// value. These are the built-in message pictures of the bitmap provider's list.
wxBitmap MessageBoxPicture(int iconKind);
