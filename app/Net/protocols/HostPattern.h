// OpenSSH's host patterns as known_hosts files hold them: "*" stands for any run of
// characters, "?" for any one, ASCII case is ignored, and every other character,
// "[", "]" and ":" included, stands for itself.
//
// The file may have been written by anyone, so a pattern costs no more than one
// pass over it per character of the name: a run of "*" counts as one, and a failed
// comparison only lets the last "*" take one more character. For a pattern of p
// bytes and a name of n bytes the match takes at most (n + 3) * (p + 1) steps; a
// pattern of runs of "*" with little between them takes about 2p + n.
#pragma once

#include <cstddef>
#include <string_view>

namespace orv {

// steps, when given, receives the number of steps the match took.
bool HostPatternMatches(std::string_view pattern, std::string_view name,
                        std::size_t* steps = nullptr);

} // namespace orv
