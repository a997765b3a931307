// The line-end stop rule shared by the line buffers and the bounded copies:
// before a character is written, the character already at the write position
// is looked at; once a CR or LF has been seen, a NUL of the source ends the
// copy. Until then NULs are copied like any other character, so that a line's
// bytes may contain them.
#pragma once

namespace zdxLineEndRule {

template <class C> bool IsLineEnd(C c)
{
    return c == C('\r') || c == C('\n');
}

template <class C> bool HasLineEnd(const C* text, int length)
{
    for (int i = 0; i < length; ++i) {
        if (IsLineEnd(text[i]))
            return true;
    }
    return false;
}

// Copies at most limit characters; seen tells whether a line end has been
// seen already. Answers the characters copied.
template <class C> int Copy(C* destination, const C* source, int limit, bool seen)
{
    int i = 0;
    for (; i < limit; ++i) {
        seen = seen || IsLineEnd(destination[i]);
        if (seen && source[i] == C(0))
            break;
        destination[i] = source[i];
    }
    return i;
}

} // namespace zdxLineEndRule
