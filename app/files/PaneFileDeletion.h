// Deleting the file a pane of a text or binary session shows: the user is asked (No is
// the default answer) and told where the file goes, the pane lets go of the file, and
// the file goes to the desktop's trash; where no trash can take it, the question says
// it will be deleted permanently and it is then removed. What the path names goes
// itself: a symbolic link goes as a link, the file it points to stays. Every failure is
// said through the prompt service and leaves the file where it was.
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

// Where a deleted file goes.
class zdxTrashCan
{
public:
    virtual ~zdxTrashCan() = default;
    // Whether a trash folder can take the file at path.
    virtual bool CanTake(const wxString& path) = 0;
    // Moves it there; false with the system's reason otherwise.
    virtual bool Take(const wxString& path, wxString& reason) = 0;
};

// The desktop's trash (platform/Trash.h).
zdxTrashCan& DesktopTrashCan();

// The question asked, "%filename%" standing for the path.
wxString DefaultDeleteQuestion();

// True when the file at path went (to the trash, or for good where none takes it).
bool DeletePaneFile(const wxString& path, int side, zdxPaneFileHolder& holder,
                    zdxTrashCan& trash = DesktopTrashCan(),
                    const wxString& question = DefaultDeleteQuestion());
// The same without a trash: after the question as it stands, the file is removed from
// the disk; true when it went.
bool DeletePaneFileForGood(const wxString& path, int side, zdxPaneFileHolder& holder,
                           const wxString& question);
