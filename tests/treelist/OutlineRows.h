// Rows written as an outline: names separated by spaces, a row's children in
// parentheses after it. "a(a1 a2(a21)) b" gives a with a1 and a2, a2 with a21, and b.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Calls add(parent, name) for every row in order, the top rows with parent "root".
inline void
ForEachOutlineRow(const std::string& outline,
                  const std::function<void(const std::string&, const std::string&)>& add)
{
    std::vector<std::string> parents{"root"};
    std::string token;
    std::string last;
    const auto flush = [&] {
        if (token.empty())
            return;
        add(parents.back(), token);
        last = token;
        token.clear();
    };
    for (const char c : outline) {
        if (c == '(') {
            flush();
            parents.push_back(last);
        } else if (c == ')') {
            flush();
            parents.pop_back();
        } else if (c == ' ') {
            flush();
        } else {
            token += c;
        }
    }
    flush();
}
