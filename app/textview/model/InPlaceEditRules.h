// What closing the in-place line editor does with its text: a text that differs from
// the one the editor opened with is written, also an emptied line (the user cleared
// it) and also a change made by the menu's Cut or Paste; an unchanged text is left
// alone. And which merge direction writes the line of a line-table slot.
// Display-free.
#pragma once

#include <string>

namespace textview {

struct EditCommit
{
    bool write = false;
    std::string utf8; // the new line with the line end it had
};

// lineEnd: the line end of the edited line, kept on the new text (an emptied line stays
// a line).
EditCommit DecideCommit(const std::wstring& opening, const std::wstring& now,
                        const std::wstring& lineEnd);

// Slots 1 and 3 (the right side of their pair) take the left-to-right merge, slots 0
// and 2 the right-to-left one.
inline bool WritesLeftToRight(int slot)
{
    return slot == 1 || slot == 3;
}

// The line's text as the editor shows it: without its line end; and that line end.
std::wstring EditableText(const std::wstring& line);
std::wstring LineEndOf(const std::wstring& line);

} // namespace textview
