// The fill plan of a real comparison: one step per shown row in display order, each
// step's parent the step of its record's parent, placeholders exactly where a side
// lacks the entry, and the colour kinds and image codes of each row's verdict.
#include "comparewindow/model/FolderFillPlan.h"
#include "comparewindow/model/FolderStatusDecoding.h"
#include "folders/DirStatusDecoder.h"
#include "folders/FolderEngineFixture.h"
#include "folders/StatusImageIndex.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Builds two small trees on disk, runs a real comparison over them and plans the fill from the
// engine's root row. The plan is checked twice: first every step against the engine's own record
// list and status bits, then chosen paths against a table of expected colours and placeholders. A
// map from record to path joins the two passes. The second test needs no engine: it plans a single
// hand-made row to reach the three-way case.
TEST(FolderFillPlan, GivesEveryShownRowItsParentPlaceholdersAndColours)
{
    TempDir dir;
    const std::string a = dir.File("a");
    const std::string b = dir.File("b");
    // diff has the same length on both sides, abc against abd, so only its content can tell the
    // sides apart.
    BuildTree(a, {TreeFile("same", "1"), TreeFile("newer", "1", kTreeTime + 9),
                  TreeFile("diff", "abc"), TreeFile("left", "l"), TreeFile("d/same", "s"),
                  TreeFile("d/e/deep", "x"), TreeFile("only/x", "o")});
    BuildTree(b, {TreeFile("same", "1"), TreeFile("newer", "2"), TreeFile("diff", "abd"),
                  TreeFile("right", "r"), TreeFile("d/same", "s"), TreeFile("d/e/deep", "y")});
    FolderEngineFixture f;
    f.Run(a, b);
    f.engine->ReNumberItems();

    // The plan knows records and not paths, so this reverse map lets the later checks look steps
    // up by path.
    std::map<const directory_result_file_data*, std::string> names;
    for (const auto& [path, view] : f.Rows())
        names[view.row] = path;
    FolderStatusDecoding status;
    const bool paths[3] = {true, true, false};
    status.SetSession(1, paths);
    const std::vector<FolderFillStep> steps = PlanFolderFill(f.engine->GetRootItem(), 1, 2, status);

    size_t shown = 0;
    // at() throws when the plan is shorter than the shown list, and the size check after the loop
    // catches one that is longer.
    for (const directory_result_file_data* row = f.engine->GetRootItem(); row;
         row = row->shown_next)
        ASSERT_EQ(steps.at(shown++).record, row);
    ASSERT_EQ(steps.size(), shown);
    std::map<std::string, const FolderFillStep*> byName;
    for (size_t i = 0; i < steps.size(); ++i) {
        const FolderFillStep& step = steps[i];
        const directory_result_file_data* row = step.record;
        // A step may go without a parent only if no earlier step holds the record's parent, so a
        // plan that merely drops its parents fails here.
        if (step.parent == FolderFillStep::npos) {
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(steps[j].record, row->parent) << "a shown parent is found";
        } else {
            // A parent comes strictly before its children, so a single forward pass over the steps
            // meets each parent first.
            ASSERT_LT(step.parent, static_cast<long>(i));
            EXPECT_EQ(steps[static_cast<size_t>(step.parent)].record, row->parent);
        }
        for (int s = 0; s < 2; ++s) {
            const bool present = (row->status & ZdSideBit(ZD_ST_PRESENT, s)) != 0;
            EXPECT_EQ(step.sides[s].placeholder, !present);
            // In a two-way session neither pane has a second image; -1 stands for none.
            EXPECT_EQ(step.sides[s].imageCode2, -1);
            if (!present)
                EXPECT_EQ(step.sides[s].colourKind, -1);
        }
        // The lookup comes first because names[row] would insert an empty path for a row the
        // fixture doesn't list, and byName would then grow by one entry.
        if (names.count(row))
            byName[names[row]] = &step;
    }
    ASSERT_EQ(byName.size(), f.Rows().size()) << "every row of the result is planned";

    struct Expected
    {
        const char* path;
        int colour[2];
        bool placeholder[2];
    };
    // Equal rows have colour 1 and differing ones 2; a row on one side only has 5 there and -1
    // opposite. d/ expects 2 although d/same matches, because d/e/deep below it holds x against y.
    const Expected expected[] = {
        {"same", {1, 1}, {false, false}},  {"diff", {2, 2}, {false, false}},
        {"left", {5, -1}, {false, true}},  {"right", {-1, 5}, {true, false}},
        {"d/", {2, 2}, {false, false}},    {"d/e/deep", {2, 2}, {false, false}},
        {"only/", {5, -1}, {false, true}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.path);
        const FolderFillStep& step = *byName.at(e.path);
        // The image codes are decoded afresh from the record's status instead of being written
        // into the table, so the plan must agree with the decoder, on placeholder sides too.
        uint8_t codes[3] = {};
        ::GetDirStatus(step.record->status, codes, 1);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(step.sides[s].colourKind, e.colour[s]);
            EXPECT_EQ(step.sides[s].placeholder, e.placeholder[s]);
            EXPECT_EQ(step.sides[s].imageCode1, codes[s]);
        }
    }
    // The loop above accepts a missing parent, but this row lies two folders down and must have a
    // real one: the step of d/e.
    EXPECT_EQ(steps[static_cast<size_t>(byName.at("d/e/deep")->parent)].record,
              byName.at("d/e/deep")->record->parent);
}

// The middle pane has two neighbours, so it is the one whose second image code gets used. The row
// is on sides 1 and 2 but not 3, which also puts a placeholder in a three-way plan.
TEST(FolderFillPlan, TheMiddlePaneOfAThreeWaySessionShowsTheOuterSidesFromIt)
{
    // Zeroed links leave the row without a successor or parent, hence the single step expected
    // below.
    directory_result_file_data row{};
    row.name = const_cast<wchar_t*>(L"x");
    row.status = ZdSideBit(ZD_ST_PRESENT, 0) | ZdSideBit(ZD_ST_PRESENT, 1) |
                 ZdSideBit(ZD_ST_NEWER, 0) | ZdSideBit(ZD_ST_OLDER, 1);
    FolderStatusDecoding status;
    const bool paths[3] = {true, true, true};
    status.SetSession(2, paths);
    const std::vector<FolderFillStep> steps = PlanFolderFill(&row, 2, 3, status);
    ASSERT_EQ(steps.size(), 1u);
    uint8_t codes[3] = {};
    ::GetDirStatus(row.status, codes, 2);
    unsigned char first = 0, third = 0;
    // The three side codes become two, one for each outer side, and the middle pane must carry
    // them in that order.
    GetDirStatus2(codes, first, third);
    EXPECT_EQ(steps[0].sides[1].imageCode1, first);
    EXPECT_EQ(steps[0].sides[1].imageCode2, third);
    EXPECT_EQ(steps[0].sides[0].imageCode2, -1);
    EXPECT_TRUE(steps[0].sides[2].placeholder);
    // The newer side has colour 3 and the older one 4.
    EXPECT_EQ(steps[0].sides[0].colourKind, 3);
    EXPECT_EQ(steps[0].sides[1].colourKind, 4);
}

} // namespace
