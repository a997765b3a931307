#include "services/zdxList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <string>
#include <vector>

namespace {

enum class Op
{
    AddHead,
    AddTail,
    InsertBefore,
    InsertAfter,
    RemoveHead,
    RemoveTail,
    RemoveAt,
    RemoveAll,
    Find,
    SetAt
};

// index picks a position by its place from the head; -1 is the null position.
struct Step
{
    Op op;
    int value;
    int index;
};

struct ListCase
{
    const char* name;
    int blockSize;
    std::vector<Step> steps;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListModel
{
public:
    explicit ListModel(int blockSize) : m_blockSize(blockSize > 0 ? blockSize : 1) {}

    __zdxNode PositionOf(const zdxList<int>& list, int index) const
    {
        __zdxNode position = index < 0 ? nullptr : list.HeadPosition();
        for (int i = 0; i < index; ++i)
            position = list.NextPosition(position);
        return position;
    }

    int IndexOf(const zdxList<int>& list, __zdxNode position) const
    {
        int index = 0;
        for (__zdxNode p = list.HeadPosition(); p; p = list.NextPosition(p), ++index) {
            if (p == position)
                return index;
        }
        return -1;
    }

    void Apply(zdxList<int>& list, const Step& step)
    {
        auto at = [&](int index) { return std::next(m_values.begin(), index); };
        switch (step.op) {
        case Op::AddHead:
            list.AddHead(step.value);
            m_values.push_front(step.value);
            break;
        case Op::AddTail:
            list.AddTail(step.value);
            m_values.push_back(step.value);
            break;
        case Op::InsertBefore:
            list.InsertBefore(PositionOf(list, step.index), step.value);
            m_values.insert(step.index < 0 ? m_values.begin() : at(step.index), step.value);
            break;
        case Op::InsertAfter:
            list.InsertAfter(PositionOf(list, step.index), step.value);
            m_values.insert(step.index < 0 ? m_values.end() : std::next(at(step.index)),
                            step.value);
            break;
        case Op::RemoveHead:
            EXPECT_EQ(list.RemoveHead(), m_values.empty() ? 0 : m_values.front());
            if (!m_values.empty())
                m_values.pop_front();
            break;
        case Op::RemoveTail:
            EXPECT_EQ(list.RemoveTail(), m_values.empty() ? 0 : m_values.back());
            if (!m_values.empty())
                m_values.pop_back();
            break;
        case Op::RemoveAt:
            list.RemoveAt(PositionOf(list, step.index));
            if (step.index >= 0)
                m_values.erase(at(step.index));
            break;
        case Op::RemoveAll:
            list.RemoveAll();
            m_values.clear();
            break;
        case Op::Find: {
            // Only nodes after the start count, never the start itself.
            const int from = step.index < 0 ? 0 : step.index + 1;
            auto found = std::find(at(from), m_values.end(), step.value);
            const int expected =
                found == m_values.end() ? -1 : int(std::distance(m_values.begin(), found));
            __zdxNode position = list.Find(step.value, PositionOf(list, step.index));
            EXPECT_EQ(position ? IndexOf(list, position) : -1, expected);
            break;
        }
        case Op::SetAt:
            list.SetAt(PositionOf(list, step.index), step.value);
            if (step.index >= 0)
                *at(step.index) = step.value;
            break;
        }
        m_peak = m_values.empty() ? 0 : std::max<int>(m_peak, int(m_values.size()));
    }

    // Head, tail, count, both walks and the blocks held agree with the model.
    void Check(const zdxList<int>& list) const
    {
        ASSERT_EQ(list.Count(), int(m_values.size()));
        std::vector<int> forward, backward;
        for (__zdxNode p = list.HeadPosition(); p; p = list.NextPosition(p))
            forward.push_back(list.ElementAt(p));
        for (__zdxNode p = list.TailPosition(); p; p = list.PrevPosition(p))
            backward.insert(backward.begin(), list.ElementAt(p));
        EXPECT_EQ(forward, std::vector<int>(m_values.begin(), m_values.end()));
        EXPECT_EQ(backward, forward);
        EXPECT_EQ(list.PrevPosition(list.HeadPosition()), nullptr);
        EXPECT_EQ(list.NextPosition(list.TailPosition()), nullptr);
        EXPECT_EQ(list.HeadPosition() == nullptr, m_values.empty());
        EXPECT_EQ(list.TailPosition() == nullptr, m_values.empty());
        // Freed nodes are reused before a new block is taken; an emptied list holds none.
        EXPECT_EQ(list.BlockCount(), (m_peak + m_blockSize - 1) / m_blockSize);
    }

private:
    std::list<int> m_values;
    int m_blockSize;
    int m_peak = 0;
};

std::vector<Step> Repeat(Op op, int times, int firstValue = 1)
{
    std::vector<Step> steps;
    for (int i = 0; i < times; ++i)
        steps.push_back({op, firstValue + i, -1});
    return steps;
}

std::vector<Step> Join(std::vector<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ZdxListOperations : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(ZdxListOperations, KeepHeadTailCountAndBlocksRight)
{
    const ListCase& c = GetParam();
    zdxList<int> list(c.blockSize);
    ListModel model(c.blockSize);
    model.Check(list);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        model.Apply(list, c.steps[i]);
        model.Check(list);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZdxListOperations,
    ::testing::Values(
        // The 11th element takes a second block; nothing is released until the last goes.
        ListCase{
            "eleventh_add_takes_second_block", 10,
            Join({Repeat(Op::AddTail, 11), Repeat(Op::RemoveHead, 10), {{Op::RemoveTail, 0, -1}}})},
        ListCase{"empty_removals_return_blank",
                 10,
                 {{Op::RemoveHead, 0, -1}, {Op::RemoveTail, 0, -1}, {Op::RemoveAt, 0, -1}}},
        ListCase{"null_positions_mean_head_and_tail",
                 10,
                 {{Op::InsertBefore, 1, -1},
                  {Op::InsertAfter, 2, -1},
                  {Op::InsertBefore, 0, -1},
                  {Op::InsertAfter, 3, -1},
                  {Op::SetAt, 9, -1}}},
        ListCase{"inserts_and_removals_in_the_middle",
                 3,
                 {{Op::AddTail, 1, -1},
                  {Op::AddTail, 5, -1},
                  {Op::InsertAfter, 2, 0},
                  {Op::InsertBefore, 4, 2},
                  {Op::InsertAfter, 6, 3},
                  {Op::InsertBefore, 0, 0},
                  {Op::RemoveAt, 0, 2},
                  {Op::RemoveAt, 0, 0},
                  {Op::RemoveAt, 0, 3},
                  {Op::SetAt, 7, 1},
                  {Op::AddHead, 8, -1},
                  {Op::RemoveTail, 0, -1},
                  {Op::RemoveHead, 0, -1}}},
        ListCase{"find_skips_the_start_position",
                 4,
                 {{Op::AddTail, 7, -1},
                  {Op::AddTail, 3, -1},
                  {Op::AddTail, 7, -1},
                  {Op::Find, 7, -1},
                  {Op::Find, 7, 0},
                  {Op::Find, 7, 2},
                  {Op::Find, 9, -1}}},
        ListCase{"reuse_after_remove_all", 2,
                 Join({Repeat(Op::AddHead, 5),
                       {{Op::RemoveAll, 0, -1}},
                       Repeat(Op::AddTail, 3),
                       {{Op::RemoveAt, 0, 1}, {Op::RemoveAt, 0, 0}, {Op::RemoveAt, 0, 0}}})},
        ListCase{"block_size_zero_gives_single_node_blocks", 0,
                 Join({Repeat(Op::AddTail, 3), Repeat(Op::RemoveTail, 3)})},
        ListCase{"negative_block_size_gives_single_node_blocks", -5,
                 Join({Repeat(Op::AddHead, 2), {{Op::RemoveAt, 0, 1}}})}));

TEST(ZdxList, StringListComparesCaseSensitivelyAndAnswersBlankWhenEmpty)
{
    zdxList<wxString> list;
    EXPECT_EQ(list.RemoveHead(), wxString());
    EXPECT_EQ(list.RemoveTail(), wxString());
    __zdxNode lower = list.AddTail("path");
    __zdxNode upper = list.AddTail("Path");
    EXPECT_EQ(list.Find("Path"), upper);
    EXPECT_EQ(list.Find("path"), lower);
    EXPECT_EQ(list.Find("pat"), nullptr);
    EXPECT_EQ(list.ElementAt(nullptr), wxString());
    EXPECT_EQ(list.RemoveHead(), "path");
}

// Elements are built when added and destroyed when removed, also by RemoveAll.
struct Counted
{
    static int alive;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive; }
    bool operator==(const Counted&) const { return false; }
};
int Counted::alive = 0;

TEST(ZdxList, ElementsLiveOnlyWhileInTheList)
{
    {
        zdxList<Counted> list(2);
        const int blankOnly = Counted::alive;
        for (int i = 0; i < 5; ++i)
            list.AddTail(Counted());
        EXPECT_EQ(Counted::alive, blankOnly + 5);
        list.RemoveAt(list.HeadPosition());
        EXPECT_EQ(Counted::alive, blankOnly + 4);
        list.RemoveAll();
        EXPECT_EQ(Counted::alive, blankOnly);
        list.AddHead(Counted());
    }
    EXPECT_EQ(Counted::alive, 0);
}

} // namespace
