#include "Net/protocols/HostPattern.h"

#include <cctype>

namespace orv {
namespace {

bool SameCharacter(char patternChar, char nameChar)
{
    return patternChar == '?' || std::tolower(static_cast<unsigned char>(patternChar)) ==
                                     std::tolower(static_cast<unsigned char>(nameChar));
}

} // namespace

bool HostPatternMatches(std::string_view pattern, std::string_view name, std::size_t* steps)
{
    std::size_t count = 0;
    std::size_t p = 0;
    std::size_t n = 0;
    // Where the text after the last "*" starts in the pattern, and the first byte of
    // the name that "*" has not taken yet; npos before any "*".
    std::size_t resumePattern = std::string_view::npos;
    std::size_t resumeName = 0;
    bool matched = false;
    for (;;) {
        ++count;
        if (p < pattern.size() && pattern[p] == '*') {
            while (p < pattern.size() && pattern[p] == '*') {
                ++p;
                ++count;
            }
            if (p == pattern.size()) {
                matched = true;
                break;
            }
            resumePattern = p;
            resumeName = n;
        } else if (n == name.size()) {
            matched = p == pattern.size();
            break;
        } else if (p < pattern.size() && SameCharacter(pattern[p], name[n])) {
            ++p;
            ++n;
        } else if (resumePattern != std::string_view::npos) {
            // The last "*" takes one more byte; what matched before it stays matched.
            p = resumePattern;
            n = ++resumeName;
        } else {
            break;
        }
    }
    if (steps)
        *steps = count;
    return matched;
}

} // namespace orv
