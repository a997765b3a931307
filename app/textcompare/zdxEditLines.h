// The lines of a pane's line table as in-place edits and their undo change them:
// read a line, give it a new text, delete the line after one, insert a line after
// one. The in-memory store and the large-mode store each answer it through their own
// line calls (MemoryEditLines, LargeEditLines). Lines are real lines from 1; texts
// are as the table holds them (in the Mac line-end family with an LF after every
// CR). User-interface thread only.
#pragma once

#include <string>

class zdxEditLines
{
public:
    virtual ~zdxEditLines() = default;

    // Real lines of the slot, the empty line after a final line end included.
    virtual int LineCount(unsigned char slot) = 0;
    // The line's current text (its edit when it has one); empty for no line.
    virtual std::string StoredText(unsigned char slot, int line) = 0;
    // The line's flag byte (zdxLineFlags) without the store's own bookkeeping bits.
    virtual unsigned char Flags(unsigned char slot, int line) = 0;
    virtual bool IsEdited(unsigned char slot, int line) = 0;
    // Whether the slot's texts hold an LF after every CR of the file.
    virtual bool HoldsLFsAfterCRs(unsigned char slot) = 0;

    // The line takes the text, its edited mark and its flags' line-end bits.
    virtual bool SetLine(unsigned char slot, int line, const std::string& stored, bool edited,
                         unsigned char flags) = 0;
    // Deletes line + 1 (line 0: the first line).
    virtual bool DeleteAfter(unsigned char slot, int line) = 0;
    // A new line with the text and flags after the line (line 0: before the first).
    virtual bool InsertAfter(unsigned char slot, int line, const std::string& stored,
                             unsigned char flags) = 0;
    // Before and after a run of changes of a slot: the store brings its line numbers
    // up to date.
    virtual void Settle(unsigned char slot) = 0;
};
