// What a double click selects in a line of a text pane: the word under the pointer,
// between the separators around it; a triple click selects the whole line. Columns
// count the decoded line's characters; the line end is never selected. Display-free.
#pragma once

#include <string>
#include <utility>

namespace textview {

// Tab, space and " ' ! # $ % & ( ) * + , - . / : ; < > ? @ [ \ ] ^ { | } ~ (not = _ `);
// a CR or LF ends a word too.
bool IsWordSeparator(wchar_t c);

// The characters [first, second) of the word holding character at of line (its line
// end included); on a separator the empty range at it. A click right of the line's end
// counts as one on its last character.
std::pair<int, int> WordAround(const std::wstring& line, int at);

// The whole line without its line end.
std::pair<int, int> WholeLine(const std::wstring& line);

} // namespace textview
