// The character differences inside pairs of changed lines, as the controller's
// difference-character commands read them. The text access layer implements it from
// its highlight tables; tests give a fake.
#pragma once

class CHighlightResult;

class zdxHighlightSource
{
public:
    virtual ~zdxHighlightSource() = default;
    // Entries in the highlight table of the slot's pair (slots 0-1: pair 1, 2-3: pair 2).
    virtual int GetHLSize(unsigned char slot) const = 0;
    // Loads the character blocks of the line pair that holds the slot's 1-based row
    // (a real line with byReal) into the cursor; count receives their number when not
    // null. 1 when the line has an entry, 0 for padding rows and lines without one.
    virtual int GetResultForLines(unsigned char slot, CHighlightResult* cursor, int row,
                                  unsigned* count, int byReal) = 0;
};
