// What the merge undo store needs of the text-mode controller that owns it and of
// its compare window: the session check, a new temporary file that the window deletes
// when it closes, the window's single undo order for edits and merges, and the
// controller's undo-available flags. The controller implements it; tests use a fake.
// User-interface thread only.
#pragma once

#include "services/zdxTempFileSource.h"

class zdxUndoStoreOwner : public zdxTempFileSource
{
public:
    // The compare window and its session record exist.
    virtual bool HasSession() const = 0;
    // Every window of the view, the line store, the files and the pair results are in
    // place (the controller's full presence check).
    virtual bool AllIsHere(int full) const = 0;
    // Marks merge undo as available for pane pair 1 or 2.
    virtual void SetUndoAvailable(int pair) = 0;
    // Appends an empty marker to the window's in-place edit undo list, so that one undo
    // command takes back edits and merges in the order they were made.
    virtual void AddEditUndoMarker() = 0;
};
