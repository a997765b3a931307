// Deleting the file a pane of a text or binary session shows: the user is asked, the
// pane lets go of the file, and the file goes from disk. What the path names is
// removed itself: a symbolic link goes as a link, the file it points to stays. Every
// failure is said through the prompt service and leaves the file where it was.
#pragma once

#include <wx/string.h>

// What deleting needs of the session showing the file.
class zdxPaneFileHolder
{
public:
    virtual ~zdxPaneFileHolder() = default;
    // Closes the file of side (offering to save its pending merges); false when the
    // file stays open, as when the user cancelled that offer.
    virtual bool ClosePaneFile(int side) = 0;
};

// True when the file at path was removed.
bool DeletePaneFile(const wxString& path, int side, zdxPaneFileHolder& holder);
