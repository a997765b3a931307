// One record of the compare window's edit-undo list: what a single step of an in-place
// edit did to one line of a pane's line table, so that it can be taken back.
#pragma once

#include <string>

enum class zdxEditUndoAction : unsigned char
{
    kReplaced = 0, // the line's text was replaced: savedText is the old text
    kDeleted = 1,  // the line after `line` was deleted: savedText is its text
    kInserted = 2, // line `line` was inserted
};

struct stEditUndoItem
{
    unsigned line = 0; // real line, 1-based
    unsigned char slot = 0;
    zdxEditUndoAction action = zdxEditUndoAction::kReplaced;
    std::string savedText;
    unsigned char savedFlags = 0; // the line's flag byte before the step
    bool wasEdited = false;
    unsigned groupId = 0; // shared by all records of one user action
    // The caret before the action, in the first record of its group; line 0: not kept.
    int caretLine = 0;
    int caretCol = 0;
};
