// The sum of the shifts at or before a line, read in walks up and down the lines between
// points put in, merged, taken away and moved by lines put in and taken out, is the sum
// over every point there.
#include "textmodel/ResultShiftPoints.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

// Every point as the plain list it stands for.
class PlainPoints
{
public:
    void Add(std::uint32_t line, std::int64_t shift) { m_points.emplace_back(line, shift); }
    void Move(std::uint32_t after, std::int64_t count)
    {
        for (auto& [line, shift] : m_points)
            if (line > after)
                line = static_cast<std::uint32_t>(
                    std::max<std::int64_t>(line + count, std::int64_t(after) + 1));
    }
    std::int64_t At(std::int64_t line) const
    {
        std::int64_t sum = 0;
        for (const auto& [at, shift] : m_points)
            sum += at <= line ? shift : 0;
        return sum;
    }

private:
    std::vector<std::pair<std::uint32_t, std::int64_t>> m_points;
};

TEST(ResultShiftPoints, SumsReadInWalksAreThoseOfEveryPointAtOrBeforeTheLine)
{
    std::mt19937 random(20261228);
    ResultShiftPoints points;
    PlainPoints plain;
    for (int step = 0; step < 3000; ++step) {
        const auto line = static_cast<std::uint32_t>(1 + random() % 400);
        switch (random() % 4) {
        case 0: {
            // Shifts of one merge and of its undo cancel on one line.
            const std::int64_t shift = static_cast<std::int64_t>(random() % 5) - 2;
            points.Add(line, shift);
            plain.Add(line, shift);
            break;
        }
        case 1: {
            const std::int64_t count = static_cast<std::int64_t>(random() % 21) - 10;
            points.Move(line, count);
            plain.Move(line, count);
            break;
        }
        default: {
            // A walk of rows down or up from the line.
            const int direction = random() % 2 ? 1 : -1;
            for (std::int64_t at = line, k = 0; k < 40 && at >= 0; at += direction, ++k)
                ASSERT_EQ(plain.At(at), points.At(at)) << "line " << at << " at step " << step;
        }
        }
    }
    points.Clear();
    EXPECT_EQ(0, points.At(400));
}

} // namespace
