// The text panes of a comparison read off the screen as a person reads them: each
// pane's rows with the line number its number column shows and the colour behind its
// text. The digits are learnt from the panes themselves, on a pane that shows lines 1
// to 11 on its first rows, so a number is read exactly as the program drew it.
#pragma once

#include "journeys/ScreenPicture.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

// The default theme's colours behind a row's text and its line number.
// The merged block's dark green: green leads red and blue by a quarter, also where the
// middle pane's gradient runs into it.
inline bool IsMergedBack(const Rgb& c)
{
    return c.g >= 20 && c.g * 4 > c.r * 5 && c.g * 4 > c.b * 5;
}
inline bool IsDifferenceBack(const Rgb& c)
{
    return c.r > 80 && c.g < 60 && c.b < 60;
}
constexpr Rgb kNumberBack{0x1A, 0x18, 0x17};

struct PaneRow
{
    int number = 0; // 0: the row shows no number (padding); -1: unreadable
    Rgb back;       // behind the row's text, at its start
    Rgb backEnd;    // and at the pane's right edge (the middle pane of 3-way shows both
                    // pairs' colours side by side)
};

class TextPaneScreen
{
public:
    // Finds the number columns of the panes and learns the digits from pane learn
    // (from 0), which must show lines 1 to 11 on its first rows; false when it cannot.
    bool Learn(const ScreenPicture& picture, size_t panes, size_t learn)
    {
        if (!FindColumns(picture, panes) || learn >= m_columns.size())
            return false;
        return LearnDigits(picture, m_columns[learn]);
    }

    // Finds the number columns again after the panes moved, keeping the digits.
    bool Relocate(const ScreenPicture& picture, size_t panes)
    {
        return !m_digits.empty() && FindColumns(picture, panes);
    }

    size_t Panes() const { return m_columns.size(); }
    // The rows' height, as learnt.
    int Pitch() const { return m_pitch; }
    // A character's width in the panes' font, as the digits' advance shows it.
    int Advance() const { return m_advance; }
    // Where a click lands on a pane's text, and on a row of the panes.
    int TextX(size_t pane) const { return m_columns[pane].right + 40; }
    // The screen column where a pane's number column starts: a difference map stands
    // left of pane 1.
    int PaneLeft(size_t pane) const { return m_columns[pane].left; }
    // The last screen column of a pane's number column, and of the difference marker
    // column that follows it in a pane that shows one.
    int NumbersRight(size_t pane) const { return m_columns[pane].right; }
    // The screen row below a pane's last one: its horizontal bar starts there.
    int PaneBottom(size_t pane) const { return m_columns[pane].bottom; }
    int RowY(int row) const { return m_top + row * m_pitch + m_pitch / 2; }

    // The rows of pane (from 0) shown whole, from the top.
    std::vector<PaneRow> Rows(const ScreenPicture& picture, size_t pane) const
    {
        std::vector<PaneRow> rows;
        if (pane >= m_columns.size())
            return rows;
        const Column& column = m_columns[pane];
        // Panes stand side by side as wide as each other.
        const int width = m_columns.size() > 1 ? m_columns[1].left - m_columns[0].left
                                               : picture.Width() - column.left;
        const int end = column.left + width - 40;
        for (int top = m_top; top + m_pitch <= column.bottom; top += m_pitch)
            rows.push_back({Number(picture, column, top), Back(picture, column.right + 2, top),
                            Back(picture, end - 60, top)});
        return rows;
    }

    // The numbers of the rows whose colour at the text's start or at the pane's edge
    // passes test.
    template <typename Test>
    static std::set<int> NumbersWhere(const std::vector<PaneRow>& rows, Test test)
    {
        std::set<int> numbers;
        for (const PaneRow& row : rows)
            if (row.number > 0 && (test(row.back) || test(row.backEnd)))
                numbers.insert(row.number);
        return numbers;
    }
    static std::set<int> Numbers(const std::vector<PaneRow>& rows)
    {
        return NumbersWhere(rows, [](const Rgb&) { return true; });
    }

private:
    struct Column
    {
        int left = 0, right = 0; // the number column, both inclusive
        int bottom = 0;          // below its last pixel
    };
    using Mask = std::vector<bool>;

    bool Ink(const ScreenPicture& picture, int x, int y) const
    {
        return picture.At(x, y).Luminance() > kNumberBack.Luminance() + 30;
    }

    // The first line from the top where panes runs of the number column's colour stand
    // side by side: the top of the rows, and the columns.
    bool FindColumns(const ScreenPicture& picture, size_t panes)
    {
        for (int y = 0; y < picture.Height(); ++y) {
            std::vector<Column> found;
            int start = -1;
            for (int x = 0; x <= picture.Width(); ++x) {
                const bool back = x < picture.Width() && picture.At(x, y) == kNumberBack;
                if (back && start < 0)
                    start = x;
                if (!back && start >= 0) {
                    Column column{start, x - 1, y};
                    while (column.bottom < picture.Height() &&
                           picture.At(column.left, column.bottom) == kNumberBack)
                        ++column.bottom;
                    // A number column is narrow and runs down the pane.
                    if (x - start >= 30 && x - start <= 120 && column.bottom - y >= 100)
                        found.push_back(column);
                    start = -1;
                }
            }
            if (found.size() < panes)
                continue;
            found.resize(panes);
            m_columns = found;
            m_top = y;
            return true;
        }
        return false;
    }

    // Lines of ink in the column, as runs: one run a row of digits.
    std::vector<std::pair<int, int>> InkRuns(const ScreenPicture& picture, const Column& c) const
    {
        std::vector<std::pair<int, int>> runs;
        int start = -1;
        for (int y = m_top; y <= c.bottom; ++y) {
            bool any = false;
            for (int x = c.left; x <= c.right && !any && y < c.bottom; ++x)
                any = Ink(picture, x, y);
            if (any && start < 0)
                start = y;
            if (!any && start >= 0) {
                runs.emplace_back(start, y);
                start = -1;
            }
        }
        return runs;
    }

    // The columns of ink of a row, from left.
    std::vector<int> InkColumns(const ScreenPicture& picture, const Column& c, int top) const
    {
        std::vector<int> xs;
        for (int x = c.left; x <= c.right; ++x)
            for (int y = top; y < top + m_pitch; ++y)
                if (Ink(picture, x, y)) {
                    xs.push_back(x);
                    break;
                }
        return xs;
    }

    bool LearnDigits(const ScreenPicture& picture, const Column& column)
    {
        const std::vector<std::pair<int, int>> runs = InkRuns(picture, column);
        if (runs.size() < 11)
            return false;
        // Every digit stands as high: the rows repeat at the distance of their tops.
        m_pitch = (runs[10].first - runs[0].first) / 10;
        if (m_pitch < 8)
            return false;
        // The advance: the two glyphs of 11 are alike.
        const std::vector<int> eleven = InkColumns(picture, column, RowTop(10));
        if (eleven.empty())
            return false;
        int second = -1;
        for (size_t k = 1; k < eleven.size() && second < 0; ++k)
            if (eleven[k] > eleven[k - 1] + 1)
                second = eleven[k];
        if (second < 0)
            return false;
        m_advance = second - eleven.front();
        int left = column.right, right = column.left;
        for (int row = 0; row < 9; ++row) {
            const std::vector<int> xs = InkColumns(picture, column, RowTop(row));
            if (xs.empty())
                return false;
            left = std::min(left, xs.front());
            right = std::max(right, xs.back());
        }
        if (right - left + 1 > m_advance)
            return false;
        m_origin = left - column.left - (m_advance - (right - left + 1)) / 2;
        m_digits.clear();
        for (int digit = 1; digit <= 9; ++digit)
            m_digits.push_back({digit, Cell(picture, column, RowTop(digit - 1), 0)});
        m_digits.push_back({0, Cell(picture, column, RowTop(9), 1)});
        return true;
    }

    int RowTop(int row) const { return m_top + row * m_pitch; }

    Mask Cell(const ScreenPicture& picture, const Column& column, int top, int cell) const
    {
        Mask mask;
        const int x0 = column.left + m_origin + cell * m_advance;
        for (int y = top; y < top + m_pitch; ++y)
            for (int x = x0; x < x0 + m_advance; ++x)
                mask.push_back(x <= column.right && Ink(picture, x, y));
        return mask;
    }

    int Number(const ScreenPicture& picture, const Column& column, int top) const
    {
        int number = 0;
        for (int cell = 0; column.left + m_origin + (cell + 1) * m_advance <= column.right + 1;
             ++cell) {
            const Mask mask = Cell(picture, column, top, cell);
            if (std::none_of(mask.begin(), mask.end(), [](bool b) { return b; }))
                break;
            int best = -1;
            size_t fewest = mask.size();
            for (const auto& [digit, glyph] : m_digits) {
                size_t differ = 0;
                for (size_t k = 0; k < mask.size(); ++k)
                    differ += mask[k] != glyph[k] ? 1 : 0;
                if (differ < fewest) {
                    fewest = differ;
                    best = digit;
                }
            }
            // The marker column follows the digits: a row's current-row frame or its
            // difference marker ends the number.
            if (best < 0 || fewest > 3)
                return cell == 0 ? -1 : number;
            number = number * 10 + best;
        }
        return number;
    }

    // The colour most pixels of the row show from left on, over 58 pixels.
    Rgb Back(const ScreenPicture& picture, int left, int top) const
    {
        std::map<Rgb, int> counts;
        for (int y = top + 1; y < top + m_pitch - 1; ++y)
            for (int x = left; x < left + 58; ++x)
                ++counts[picture.At(x, y)];
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }

    std::vector<Column> m_columns;
    int m_top = 0;   // of the first row
    int m_pitch = 0; // rows' height
    int m_advance = 0;
    int m_origin = 0; // of the first digit's cell, from the column's left
    std::vector<std::pair<int, Mask>> m_digits;
};
