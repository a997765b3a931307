// Where the arrow keys move the editing caret over lines of different lengths.
#include "comparewindow/model/CaretStep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CaretStep, ArrowsMoveByCharactersAndLines)
{
    const std::vector<int> lengths = {5, 0, 3}; // lines 1 to 3
    auto characters = [&](int line) { return lengths[static_cast<size_t>(line - 1)]; };
    struct Case
    {
        const char* name;
        stCaretPlace at;
        int dx;
        int dy;
        stCaretPlace to;
    };
    const Case cases[] = {
        {"left inside a line", {1, 3}, -1, 0, {1, 2}},
        {"left from a line's start to the end of the one above", {3, 0}, -1, 0, {2, 0}},
        {"left at the file's start stays", {1, 0}, -1, 0, {1, 0}},
        {"right inside a line", {1, 4}, 1, 0, {1, 5}},
        {"right from a line's end to the start of the next", {1, 5}, 1, 0, {2, 0}},
        {"right at the file's end stays", {3, 3}, 1, 0, {3, 3}},
        {"down onto a shorter line takes its end", {1, 4}, 0, 1, {2, 0}},
        {"up keeps the column where it fits", {3, 2}, 0, -1, {2, 0}},
        {"up from the first line stays on it", {1, 2}, 0, -1, {1, 2}},
        {"a column past the line is taken back to its end", {3, 9}, 1, 0, {3, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.to, CaretStep(c.at, c.dx, c.dy, 3, characters)) << c.name;
    // The line count passed here is 0, so the place comes back untouched, even though column 7
    // fits no line.
    EXPECT_EQ((stCaretPlace{2, 7}), CaretStep({2, 7}, 1, 0, 0, characters)) << "no lines";
}

TEST(CaretStep, HomeAndEndTakeTheCaretToItsLinesEdges)
{
    const std::vector<int> lengths = {5, 0, 3};
    auto characters = [&](int line) { return lengths[static_cast<size_t>(line - 1)]; };
    struct Case
    {
        stCaretPlace at;
        bool end;
        stCaretPlace to;
    };
    const Case cases[] = {
        {{1, 3}, false, {1, 0}}, {{1, 3}, true, {1, 5}}, {{2, 0}, true, {2, 0}},
        {{3, 9}, false, {3, 0}}, {{7, 1}, true, {3, 3}}, // a line past the file: its last
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.to, CaretToLineEdge(c.at, c.end, 3, characters))
            << c.at.line << ":" << c.at.col << (c.end ? " end" : " home");
    EXPECT_EQ((stCaretPlace{2, 7}), CaretToLineEdge({2, 7}, true, 0, characters)) << "no lines";
}

} // namespace
