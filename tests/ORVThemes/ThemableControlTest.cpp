/*
 * Checks which controls a run of ThemableControl::ApplyThemes reaches, how often and in what
 * order. A counting control registers itself by being constructed, counts the calls it gets and
 * copies the background its bundle holds at that moment. The tests change the current theme in the
 * library, start a run and compare the counts and colours. Later tests destroy or create controls
 * from inside the run, where the registry changes while it is being walked.
 */
#include "ORVThemes/ThemableControl.h"

#include "ORVThemes/ThemePropertyPanel.h"

#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using orvThemes::Color;
using orvThemes::ThemableControl;

// Counts what the registry does to it; onApply runs inside ApplyTheme.
class CountingControl : public ThemableControl
{
public:
    // The base and the bundle each get the context, so both start out on the same one.
    explicit CountingControl(int context = 0) : ThemableControl(context), property_(context) {}

    // The count and the colour are recorded before onApply, so they are complete whatever the
    // callback does to other controls. The colour comes from the bundle and not from the library,
    // which shows whether the bundle was reloaded before this call.
    void ApplyTheme() override
    {
        ++applied;
        appliedBackground = property_.background_;
        if (onApply)
            onApply();
    }
    orvThemes::ThemeProperty* GetThemeProperty() override { return &property_; }

    int applied = 0;
    int refreshed = 0;
    int afterPasses = 0;
    int appliedBeforeAfterPass = -1;
    Color appliedBackground;
    std::function<void()> onApply;
    // Shared by all counting controls and null unless a test lends its own vector. That test must
    // set it back to null before the vector goes out of scope.
    static std::vector<CountingControl*>* afterPassOrder;

protected:
    void RefreshAfterTheme() override { ++refreshed; }
    void AfterThemesApplied() override
    {
        ++afterPasses;
        if (afterPassOrder)
            afterPassOrder->push_back(this);
    }

private:
    orvThemes::ThemePropertyPanel property_;
};

std::vector<CountingControl*>* CountingControl::afterPassOrder = nullptr;

class ThemableControlTest : public ::testing::Test
{
protected:
    ThemableControlTest() { scope_.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT); }
    themeTest::LibraryScope scope_;
};

TEST_F(ThemableControlTest, ReThemesEveryRegisteredObjectOnce)
{
    std::vector<std::unique_ptr<CountingControl>> controls;
    // The contexts alternate 0, 1, 0, 1, 0, so the run has to reach controls of both.
    for (int i = 0; i < 5; ++i)
        controls.push_back(std::make_unique<CountingControl>(i % 2));
    ThemableControl::ApplyThemes();
    for (const auto& control : controls) {
        EXPECT_EQ(control->applied, 1);
        EXPECT_EQ(control->refreshed, 1);
        EXPECT_EQ(control->afterPasses, 1);
    }
    // A run does not use up the registration: the second one brings each count to 2.
    ThemableControl::ApplyThemes();
    for (const auto& control : controls)
        EXPECT_EQ(control->applied, 2);
}

TEST_F(ThemableControlTest, ReloadsTheBundleFromTheNewCurrentThemeWithItsContext)
{
    // The same theme gives the two contexts different backgrounds, so a bundle reloaded with the
    // wrong context would show the other control's colour.
    CountingControl paneSide(1), sidePanel(0);
    ASSERT_TRUE(scope_.Library().SetCurrent("Modern Light"));
    ThemableControl::ApplyThemes();
    EXPECT_EQ(paneSide.appliedBackground, Color("#FFFFFF"));
    EXPECT_EQ(sidePanel.appliedBackground, Color("#F5F5F5"));

    // The new context is in force at the next run, which reads the Slate background of context 0.
    paneSide.SetThemeContext(0);
    ASSERT_TRUE(scope_.Library().SetCurrent("Slate"));
    ThemableControl::ApplyThemes();
    EXPECT_EQ(paneSide.appliedBackground, Color("#606060"));
}

TEST_F(ThemableControlTest, DestroyedAndDeregisteredObjectsAreNotCalled)
{
    auto gone = std::make_unique<CountingControl>();
    // Destroyed before the run. If the registry kept its pointer, ApplyThemes would call a deleted
    // object.
    gone.reset();
    CountingControl closing, disabled, live;
    closing.NotifyDestroy();
    // Called twice on purpose: a control that has already been taken out must accept the call
    // again.
    closing.NotifyDestroy();
    disabled.DisableTheming();
    ThemableControl::ApplyThemes();
    EXPECT_EQ(closing.applied, 0);
    EXPECT_EQ(disabled.applied, 0);
    EXPECT_EQ(disabled.afterPasses, 0);
    EXPECT_EQ(live.applied, 1);
}

// A control that destroys another while it re-themes (a window rebuilding its
// children) must not leave the registry calling the destroyed one.
TEST_F(ThemableControlTest, ObjectsDestroyedDuringTheRunAreSkipped)
{
    auto first = std::make_unique<CountingControl>();
    auto second = std::make_unique<CountingControl>();
    int victimsCalled = 0;
    // The returned lambda refers to the unique_ptr of the test body, so first and second must
    // outlive the run. It adds up the calls the victim has had before deleting it, which must come
    // to 0.
    const auto destroyOther = [&](std::unique_ptr<CountingControl>& other) {
        return [&] {
            if (other) {
                victimsCalled += other->applied;
                other.reset();
            }
        };
    };
    // Each control destroys the other, so the test holds for either calling order: whichever is
    // called first survives.
    first->onApply = destroyOther(second);
    second->onApply = destroyOther(first);
    ThemableControl::ApplyThemes();
    EXPECT_EQ(victimsCalled, 0);
    // True when exactly one of the two pointers is empty.
    EXPECT_TRUE(!first != !second);
    const CountingControl& survivor = first ? *first : *second;
    EXPECT_EQ(survivor.applied, 1);
    EXPECT_EQ(survivor.afterPasses, 1);
}

TEST_F(ThemableControlTest, TheAfterPassComesOnceEveryObjectIsReThemed)
{
    std::vector<CountingControl*> order;
    CountingControl::afterPassOrder = &order;
    CountingControl a, b, c;
    // An entry in order means that an after pass has begun. Each control finds it still empty
    // while it re-themes, so no after pass came before the last ApplyTheme.
    for (CountingControl* control : {&a, &b, &c})
        control->onApply = [&, control] { EXPECT_TRUE(order.empty()) << control; };
    ThemableControl::ApplyThemes();
    CountingControl::afterPassOrder = nullptr;
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(ThemableControlTest, ObjectsMadeDuringTheRunAreLeftForTheNext)
{
    std::vector<std::unique_ptr<CountingControl>> made;
    CountingControl maker;
    // The new control registers itself while the run is under way. It must wait for the next run,
    // as a maker that makes more makers could otherwise keep the run going.
    maker.onApply = [&] { made.push_back(std::make_unique<CountingControl>()); };
    ThemableControl::ApplyThemes();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->applied, 0);
    // Cleared so that the second run makes no further control and only reaches the one already
    // there.
    maker.onApply = nullptr;
    ThemableControl::ApplyThemes();
    EXPECT_EQ(made[0]->applied, 1);
}

} // namespace
