// A line of a pane as the in-place line editor shows it, and the editor's text turned
// back into a line. The editor shows the line's real characters: the visible marks of
// spaces, tabs and line ends are painted only, so a "·", "»", "¶", "±", "¬" or "¤"
// in the text is the file's own character and stays one when the edit is committed.
#pragma once

#include <cstdint>
#include <string>

// The line-end bits of the edited line (the edit record's bits).
namespace zdxEditLineEnd {
constexpr unsigned kLF = 1;
constexpr unsigned kCR = 2;
} // namespace zdxEditLineEnd

// The editor's text of a UTF-8 line: at most limit bytes, never past a NUL. CR and LF
// are left out and set their bits in lineEnds; a sequence that is not UTF-8 is left
// out.
std::wstring FormatEditString(const char* text, std::uint64_t length, std::uint64_t limit,
                              unsigned& lineEnds);

// The line of an editor's text: its characters unchanged, then CR and LF as lineEnds
// says.
std::wstring FormatEditStringW(const std::wstring& text, unsigned lineEnds);
