// Random small comparisons for the layout properties: a script of equal lines and
// blocks (added, deleted, changed with unpaired lines, ignored blank lines) gives
// the two files, the change list an engine would report, and the rows that list
// must lay out to.
#pragma once

#include "textmodel/VirtualRowsFixture.h"

#include <random>

namespace rows {

struct Script
{
    std::vector<std::string> first, second;
    std::vector<change_info> records;
    std::vector<std::string> rows0, rows1;
};

class ScriptWriter
{
public:
    // firstBudget: the number of first-side lines the script must have (-1 any).
    ScriptWriter(unsigned seed, bool markers, int firstBudget = -1)
        : m_rng(seed), m_markers(markers), m_budget(firstBudget)
    {
    }

    Script Write()
    {
        const int events = Pick(0, 5);
        if (Pick(0, 2) > 0)
            Equal(Pick(1, 2));
        for (int e = 0; e < events && Room() != 0; ++e) {
            Block();
            Equal(Pick(1, 2));
        }
        while (m_budget >= 0 && Room() > 0)
            Room() > 1 && Pick(0, 1) ? Block() : Equal(1);
        return m_script;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    int Room() const { return m_budget < 0 ? 99 : m_budget - int(m_script.first.size()); }
    std::int64_t P() const { return std::int64_t(m_script.first.size()); }
    std::int64_t Q() const { return std::int64_t(m_script.second.size()); }

    void Equal(int n)
    {
        for (int k = 0; k < n && Room() > 0; ++k) {
            m_script.first.push_back("same");
            m_script.second.push_back("same");
            m_script.rows0.push_back(std::to_string(P()) + ".0");
            m_script.rows1.push_back(std::to_string(Q()) + ".0");
        }
    }

    // The letter of the line a block stands after, on one side.
    static void MarkLast(std::vector<std::string>& rows, char letter)
    {
        if (!rows.empty())
            rows.back() += letter;
    }

    void Block()
    {
        const int kind = Pick(0, m_markers ? 4 : 2);
        const int room = Room();
        if (kind == 0 || room <= 0)
            return Added(Pick(1, 3));
        if (kind == 1)
            return Deleted(std::min(Pick(1, 3), room));
        if (kind == 2)
            return Changed(std::min(Pick(1, 3), room), Pick(1, 3));
        if (kind == 3)
            return Ignored(true);
        Ignored(false);
    }

    void Added(int n)
    {
        m_script.records.push_back(Record('a', P(), P(), Q() + 1, Q() + n));
        MarkLast(m_script.rows0, 'b');
        for (int k = 0; k < n; ++k) {
            m_script.second.push_back("added");
            m_script.rows0.push_back("-.2");
            m_script.rows1.push_back(std::to_string(Q()) + ".1a");
        }
    }

    void Deleted(int n)
    {
        m_script.records.push_back(Record('d', P() + 1, P() + n, Q(), Q()));
        MarkLast(m_script.rows1, 'e');
        for (int k = 0; k < n; ++k) {
            m_script.first.push_back("deleted");
            m_script.rows0.push_back(std::to_string(P()) + ".1d");
            m_script.rows1.push_back("-.3");
        }
    }

    std::vector<std::int32_t> SomeOf(std::int64_t first, int n)
    {
        std::vector<std::int32_t> lines;
        for (int k = 0; k < n; ++k) {
            if (n > 1 && Pick(0, 2) == 0)
                lines.push_back(std::int32_t(first + k));
        }
        return lines;
    }

    // Lines listed as unpaired stand opposite padding; the others face each other
    // in order, and what is left of the longer side faces padding.
    void Changed(int n1, int n2)
    {
        const std::int64_t a0 = P() + 1, b0 = Q() + 1;
        const std::vector<std::int32_t> m0 = SomeOf(a0, n1);
        const std::vector<std::int32_t> m1 = SomeOf(b0, n2);
        m_script.records.push_back(Record('c', a0, a0 + n1 - 1, b0, b0 + n2 - 1, m0, m1));
        const auto listed = [](const std::vector<std::int32_t>& m, std::int64_t line) {
            return std::find(m.begin(), m.end(), line) != m.end();
        };
        std::int64_t a = a0, b = b0;
        while (a < a0 + n1 || b < b0 + n2) {
            const bool aLeft = a < a0 + n1, bLeft = b < b0 + n2;
            const bool ua = aLeft && listed(m0, a);
            const bool ub = !ua && bLeft && listed(m1, b);
            const bool showA = ua || (!ub && aLeft);
            const bool showB = ub || (!ua && bLeft);
            m_script.rows0.push_back(showA ? std::to_string(a++) + ".1c" : "-.2");
            m_script.rows1.push_back(showB ? std::to_string(b++) + ".1c" : "-.3");
        }
        for (int k = 0; k < n1; ++k)
            m_script.first.push_back("changed");
        for (int k = 0; k < n2; ++k)
            m_script.second.push_back("other");
    }

    // An ignored blank line of the first side ('f') or of the second ('g').
    void Ignored(bool firstSide)
    {
        if (firstSide) {
            m_script.records.push_back(Record('f', P() + 1, P() + 1, Q(), Q()));
            m_script.first.push_back("");
            m_script.rows0.push_back(std::to_string(P()) + ".0");
            m_script.rows1.push_back("-.6");
        } else {
            m_script.records.push_back(Record('g', P(), P(), Q() + 1, Q() + 1));
            m_script.second.push_back("");
            m_script.rows0.push_back("-.5");
            m_script.rows1.push_back(std::to_string(Q()) + ".0");
        }
    }

    std::mt19937 m_rng;
    bool m_markers;
    int m_budget;
    Script m_script;
};

// The pairs of lines that face each other in a 2-way layout.
inline std::vector<std::pair<int, int>> FacingLines(const std::vector<std::string>& rows0,
                                                    const std::vector<std::string>& rows1)
{
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t r = 0; r < rows0.size() && r < rows1.size(); ++r) {
        if (rows0[r][0] != '-' && rows1[r][0] != '-')
            pairs.emplace_back(std::stoi(rows0[r]), std::stoi(rows1[r]));
    }
    return pairs;
}

// A layout fixture that loads a two-way script: both files and the change list.
class ScriptLayout : public Layout
{
protected:
    void LoadTwoWay(const Script& script)
    {
        ResetStore(0);
        host.rows.ignoreBlankLines = true;
        Fill(*store, 0, script.first);
        Fill(*store, 1, script.second);
        for (const change_info& r : script.records)
            Add(*list1, r);
    }
};

} // namespace rows
