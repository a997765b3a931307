// The folder show filters: the bits the boxes show, the presets, the toggle rule, the
// refusal while a comparison runs, the application-wide filter a new session takes,
// and the cache that keeps the timer from touching unchanged boxes.
#include "FakeSidePaneFrame.h"

#include "Config/SettingsSandbox.h"
#include "comparewindow/model/FolderShowFilters.h"
#include "comparewindow/model/SessionSettingsDefaults.h"
#include "sessions/stSessionSettings.h"
#include "sidepanes/model/FolderFilterBoxes.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Checks the rules that tie filter bits, check boxes, session and main window together, without
// any controls. A set bit hides its kind of item, so a box is checked while its kind is shown. A
// filter is held in two places, the session and the application, and the tests follow a click made
// with ToggleFromPane to see which of them it changes. The faked frame's toggle is defined here to
// run the model's own ToggleShowItems on that frame.
void FakeSidePaneFrame::ToggleFolderShowItemState(int bits)
{
    zdLegend::ToggleShowItems(this, bits);
}

namespace {

using namespace zdLegend;

// The eight boxes' check states, "1" checked, in refresh order.
std::string Checks(int filter)
{
    // The string follows the order of FilterBoxes(), so filter 33 gives two zeros and then six
    // ones.
    std::string checks;
    for (const FilterBox& box : FilterBoxes())
        checks += BoxChecked(filter, box.bit) ? '1' : '0';
    return checks;
}

class FolderFilters : public ::testing::Test
{
protected:
    // The application filter belongs to the whole program and not to the fixture, so it is reset
    // on both sides of a test. Otherwise a click in one test would decide what the next one starts
    // with.
    void SetUp() override { zdShowFilter::SetApplicationFilter(0); }
    void TearDown() override { zdShowFilter::SetApplicationFilter(0); }
    ScriptedPrompts prompts;
    FakeSidePaneSession session;
    FakeSidePaneFrame frame;
};

TEST(FolderFilterPresets, BoxesShowThePresetsAsTheTableSays)
{
    struct Row
    {
        int command;
        int filter;
        const char* checks; // equal f, equal d, diff f, diff d, uniq f, uniq d, comm f, comm d
    } const rows[] = {
        {30032, 0, "11111111"},
        {30033, 33, "00111111"},
        {30034, 342, "11000011"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(zdShowFilter::PresetOfViewCommand(row.command), row.filter);
        // Bits and boxes do not pair off one to one: 342 is 0x156 with five bits set, yet four
        // boxes are unchecked.
        EXPECT_EQ(Checks(row.filter), row.checks) << row.filter;
    }
    // The first command past the three presets. The answer for no preset is -1 because 0 is a
    // preset itself, the one that hides nothing.
    EXPECT_EQ(zdShowFilter::PresetOfViewCommand(30035), -1);
}

// The bits passed in are treated as one group. Filter 0x001 with bits 0x003 has only one of the
// two set, so the result is 0x003; a second toggle finds both set and gives 0. Bits outside the
// group stay, as in 33 with 0x001, which leaves 32.
TEST(FolderFilterPresets, ToggleClearsOnlyWhenEveryBitIsSet)
{
    struct Row
    {
        int filter, bits, result;
    } const rows[] = {
        {0, 0x001, 0x001},     {0x001, 0x001, 0}, {33, 0x001, 32},
        {0x001, 0x003, 0x003}, {0x003, 0x003, 0}, {342, 0x100, 342 & ~0x100},
    };
    for (const Row& row : rows)
        EXPECT_EQ(zdShowFilter::Toggled(row.filter, row.bits), row.result)
            << row.filter << " " << row.bits;
}

TEST_F(FolderFilters, UncheckingEqualFilesHidesThemInTheSessionAndForTheNextSession)
{
    frame.active = &session;
    ASSERT_TRUE(ToggleFromPane(&frame, zdShowFilter::kEqualFiles));
    EXPECT_EQ(session.filter, 1);
    EXPECT_EQ(zdShowFilter::ApplicationFilter(), 1);
    // The session and the application now hold the same value, so this does not tell which one was
    // read; the text session's test does.
    EXPECT_EQ(ShownHideFilter(&frame), 1);

    SettingsSandbox sandbox;
    stSessionSettings next;
    // Settings read for a new session after the click start with the filter that the click left.
    ReadSessionDefaults(*zdConfig::Instance(), next);
    EXPECT_EQ(next.hideFilter, 1);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FolderFilters, CheckingEqualFilesAgainAfterTheDifferencesPresetGives32)
{
    frame.active = &session;
    // Only the session holds 33; the application filter is still 0. Toggling bit 1 of 33 gives 32,
    // while the same click on 0 would give 1, so the result shows that the session's value was the
    // starting point.
    session.filter = 33;
    ASSERT_TRUE(ToggleFromPane(&frame, zdShowFilter::kEqualFiles));
    EXPECT_EQ(session.filter, 32);
}

TEST_F(FolderFilters, AClickWhileAComparisonRunsIsRefusedOnceAndChangesNothing)
{
    frame.active = &session;
    struct Row
    {
        // Either flag alone is enough for a refusal: the first is seen through the session's
        // Running(), the second through the frame's CanChangeIgnore(), which then answers false.
        bool sessionRunning, otherRunning;
    } const rows[] = {{true, false}, {false, true}};
    for (const Row& row : rows) {
        session.running = row.sessionRunning;
        frame.otherRunning = row.otherRunning;
        // A refusal shows one message box, so one answer is prepared for each row.
        prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_FALSE(ToggleFromPane(&frame, zdShowFilter::kEqualFiles));
        EXPECT_EQ(session.filter, 0);
        // A refused click must leave this filter alone too, or a session opened later would hide
        // items nobody chose to hide.
        EXPECT_EQ(zdShowFilter::ApplicationFilter(), 0);
    }
    ASSERT_EQ(prompts.boxes.size(), 2u);
    // The text is compared exactly, with both spaces after the first word.
    EXPECT_EQ(prompts.boxes[0].text, "You  cannot change filter options while compare is running");
    EXPECT_EQ(prompts.boxes[0].style, zdxBoxStyle::kOkInformation);
}

TEST_F(FolderFilters, WithoutACompareWindowOnlyTheApplicationFilterChanges)
{
    // The frame's session pointer is still null here, so the click has only the application filter
    // to change.
    ASSERT_TRUE(ToggleFromPane(&frame, zdShowFilter::kUniqueFolders));
    EXPECT_EQ(zdShowFilter::ApplicationFilter(), 0x100);
    EXPECT_EQ(ShownHideFilter(&frame), 0x100);
    EXPECT_EQ(session.filter, 0);
    EXPECT_FALSE(FiltersEnabled(&frame));
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FolderFilters, ATextSessionKeepsItsFilterAndShowsTheApplicationOne)
{
    session.mode = 3;
    session.filter = 0;
    frame.active = &session;
    // The two filters differ, 0 in the session and 33 in the application, so the next check shows
    // which one the boxes follow.
    zdShowFilter::SetApplicationFilter(33);
    EXPECT_EQ(ShownHideFilter(&frame), 33);
    // True here means that the click was not refused, not that a filter changed: in mode 3 the
    // application filter stays at 33.
    EXPECT_TRUE(ToggleFromPane(&frame, zdShowFilter::kEqualFiles));
    EXPECT_EQ(zdShowFilter::ApplicationFilter(), 33);
    EXPECT_FALSE(FiltersEnabled(&frame));
}

TEST_F(FolderFilters, BoxesAreEnabledOnlyWhenTheSessionAllowsIt)
{
    frame.active = &session;
    // All three folder modes are tried with both values, so the mode alone does not enable the
    // boxes.
    for (int mode : {1, 2, 7}) {
        session.mode = mode;
        session.enabled = true;
        EXPECT_TRUE(FiltersEnabled(&frame)) << mode;
        session.enabled = false; // fewer than two sides set, or still starting
        EXPECT_FALSE(FiltersEnabled(&frame)) << mode;
    }
    // A null frame is a valid argument and counts as disabled.
    EXPECT_FALSE(FiltersEnabled(nullptr));
}

TEST(FolderFilterCache, AnUnchangedFilterAndEnableStateTouchNoBox)
{
    FilterBoxCache cache;
    struct Row
    {
        int filter;
        bool enabled;
        bool refresh;
    } const rows[] = {
        {0, false, true}, // the first refresh sets all boxes
        {0, false, false}, {0, true, true},  {0, true, false},
        {1, true, true},   {1, true, false}, {1, false, true},
    };
    // The rows run in order on one cache, so each answer depends on the row before. After {0,
    // true}, the row {1, true} differs in the filter and {1, false} later differs only in the
    // enable state; either one is enough for a refresh. The first row must refresh even though its
    // values are 0 and false.
    for (const Row& row : rows)
        EXPECT_EQ(cache.NeedsRefresh(row.filter, row.enabled), row.refresh)
            << row.filter << " " << row.enabled;
}

} // namespace
