/*
 * Checks how the theme library is filled, which of its entries is current and what each entry
 * owns. An entry has a name and a saved theme, and may also have a shipped copy and an edited
 * copy; the tests compare these as objects and by content. The library is reached through one
 * shared instance and the mode is a static of Theme, so each test, or each round of a loop, opens
 * its own LibraryScope before it touches either.
 */
#include "ORVThemes/ThemeLibrary.h"

#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvThemes::Color;
using orvThemes::Theme;
using orvThemes::ThemeLibrary;

// Keeps the library's order and any repeated names, so comparing the result checks both.
std::vector<std::string> Names(ThemeLibrary& library)
{
    std::vector<std::string> names;
    for (const auto& item : library)
        names.push_back(item->name_);
    return names;
}

// The end iterator stands for no current theme and must not be dereferenced, hence the
// placeholder.
std::string CurrentName(ThemeLibrary& library)
{
    const auto current = library.GetCurrentIterator();
    return current == library.end() ? "<none>" : (*current)->name_;
}

// In library order, which the tests compare as well. Midnight is at index 3.
const std::vector<std::string> kCompareModeThemes = {"Charcoal", "Espresso",     "Glitch",
                                                     "Midnight", "Modern Light", "Ore",
                                                     "Slate",    "Sterling",     "Titanium"};

TEST(ThemeLibrary, InitSetsTheModeEvenWhenTheLibraryExists)
{
    themeTest::LibraryScope scope(Theme::MODE_COMPARE);
    EXPECT_EQ(Theme::mode, Theme::MODE_COMPARE);
    ThemeLibrary& first = scope.Library();
    // A second Init changes only the mode: the address compared below shows that the library
    // object stays the same.
    ThemeLibrary::Init(Theme::MODE_EDITOR);
    EXPECT_EQ(Theme::mode, Theme::MODE_EDITOR);
    EXPECT_EQ(&ThemeLibrary::Get(), &first);
    EXPECT_EQ(first.GetCurrent(), nullptr);
}

TEST(ThemeLibrary, CompareModeLoadsNineBuiltInThemesWithMidnightCurrent)
{
    themeTest::LibraryScope scope(Theme::MODE_COMPARE);
    ThemeLibrary& library = scope.Library();
    ASSERT_TRUE(library.LoadDefaultThemes(ThemeLibrary::MIDNIGHT));
    EXPECT_EQ(Names(library), kCompareModeThemes);
    EXPECT_EQ(CurrentName(library), "Midnight");
    // Charcoal, Espresso and Glitch come before it, so the distance is 3.
    EXPECT_EQ(std::distance(library.begin(), library.GetCurrentIterator()), 3);
    for (const auto& item : library) {
        ASSERT_TRUE(item->defaultTheme_) << item->name_;
        EXPECT_TRUE(themeTest::AllSectionsEqual(*item->defaultTheme_, *item->theme_));
        // Equal in content but two objects. If they were one, editing the saved theme would change
        // the shipped copy too.
        EXPECT_NE(item->defaultTheme_.get(), item->theme_.get());
    }
    EXPECT_EQ(library.GetCurrent()->GetWindowLayout().applicationBackground_.GetColor(),
              Color("#24231E"));
}

TEST(ThemeLibrary, EditorModeAddsTwilightLast)
{
    themeTest::LibraryScope scope(Theme::MODE_EDITOR);
    ThemeLibrary& library = scope.Library();
    ASSERT_TRUE(library.LoadDefaultThemes("Twilight"));
    std::vector<std::string> expected = kCompareModeThemes;
    expected.push_back("Twilight");
    EXPECT_EQ(Names(library), expected);
    EXPECT_EQ(CurrentName(library), "Twilight");
}

TEST(ThemeLibrary, AnUnknownOrMissingCurrentNameLeavesNoThemeCurrent)
{
    // Names must match exactly: a small first letter or a trailing space is enough to miss. The
    // themes are loaded all the same, but none becomes current.
    for (const char* name : {static_cast<const char*>(nullptr), "midnight", "Midnight "}) {
        themeTest::LibraryScope scope;
        scope.Library().LoadDefaultThemes(name);
        EXPECT_EQ(scope.Library().size(), 9u);
        EXPECT_EQ(scope.Library().GetCurrent(), nullptr) << (name ? name : "null");
    }
}

TEST(ThemeLibrary, SetCurrentTakesTheFirstEntryOfExactlyThatName)
{
    themeTest::LibraryScope scope;
    ThemeLibrary& library = scope.Library();
    library.LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    // A second entry with the name of a built-in one. It comes after the built-in Slate, so a
    // search from the front does not reach it.
    const auto custom = library.Add("Slate", false);
    EXPECT_FALSE(library.SetCurrent(nullptr));
    // False although the name exists: Midnight is already current, so nothing changes.
    EXPECT_FALSE(library.SetCurrent("Midnight"));
    EXPECT_FALSE(library.SetCurrent("slate"));
    EXPECT_EQ(CurrentName(library), "Midnight");
    EXPECT_TRUE(library.SetCurrent("Slate"));
    // The built-in entry was found, which the iterator and IsBuiltIn both confirm.
    EXPECT_NE(library.GetCurrentIterator(), custom);
    EXPECT_TRUE((*library.GetCurrentIterator())->IsBuiltIn());
    EXPECT_FALSE((*custom)->IsBuiltIn());
}

TEST(ThemeLibrary, PreviewHandsOutTheEditedCopyOnlyWhereThereIsOne)
{
    themeTest::LibraryScope scope;
    ThemeLibrary& library = scope.Library();
    library.LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    auto& current = **library.GetCurrentIterator();
    EXPECT_EQ(library.GetCurrent(), current.theme_.get());
    library.SetPreviewEdited(true);
    // Preview is on, but the entry has no edited copy yet, so the saved theme is still handed out.
    EXPECT_EQ(library.GetCurrent(), current.theme_.get());
    current.editedTheme_ = std::make_unique<Theme>(*current.theme_);
    // The edited copy is picked up at the next call, without setting preview again.
    EXPECT_EQ(library.GetCurrent(), current.editedTheme_.get());
    library.SetPreviewEdited(false);
    EXPECT_EQ(library.GetCurrent(), current.theme_.get());
}

TEST(ThemeLibrary, DeletePassesCurrentOnToTheNextOrTheNewLast)
{
    themeTest::LibraryScope scope;
    ThemeLibrary& library = scope.Library();
    // The second argument makes the new entry current. The iterators a and c are used after later
    // changes to the list, so adding or deleting other entries must not invalidate them.
    const auto a = library.Add("a", true);
    library.Add("b", false);
    const auto c = library.Add("c", false);
    library.Add("d", false, std::make_unique<Theme>());

    EXPECT_EQ(CurrentName(library), "a");
    // Deleting an entry that is not current leaves a current. The list is then a, b, d.
    auto current = library.Delete(c);
    EXPECT_EQ((*current)->name_, "a");
    // The current entry goes and the one after it, b, takes over.
    current = library.Delete(a);
    EXPECT_EQ((*current)->name_, "b");
    // Picks d, the last of b and d. Deleting it leaves no next entry, so current falls back to the
    // new last one, b.
    library.SetCurrentIterator(std::prev(library.end()));
    current = library.Delete(library.GetCurrentIterator());
    EXPECT_EQ((*current)->name_, "b");
    EXPECT_EQ(Names(library), std::vector<std::string>{"b"});
}

TEST(ThemeLibrary, AddedThemesAreOwnedAndCanBeMadeCurrent)
{
    themeTest::LibraryScope scope;
    ThemeLibrary& library = scope.Library();
    auto theme = std::make_unique<Theme>();
    theme->GetEditor().bookmarks_ = Color(1, 2, 3);
    // Taken before the move empties the unique_ptr. The same address below shows that Add keeps
    // the very object it was given and not a copy.
    const Theme* raw = theme.get();
    const auto added = library.Add("Mine", true, std::move(theme));
    EXPECT_EQ((*added)->theme_.get(), raw);
    EXPECT_EQ(library.GetCurrent(), raw);
    const auto fresh = library.Add("Fresh", false);
    // Without a theme argument, Add supplies a default-constructed one, and no edited or shipped
    // copy.
    EXPECT_TRUE(themeTest::AllSectionsEqual(*(*fresh)->theme_, Theme()));
    EXPECT_FALSE((*fresh)->editedTheme_);
    EXPECT_FALSE((*fresh)->defaultTheme_);
}

TEST(ThemeLibrary, TheShippedCopyStaysWhenTheSavedThemeChanges)
{
    themeTest::LibraryScope scope;
    ThemeLibrary& library = scope.Library();
    ASSERT_TRUE(library.LoadSlateOnly());
    EXPECT_EQ(Names(library), std::vector<std::string>{"Slate"});
    auto& slate = **library.GetCurrentIterator();
    // A separate copy to compare with, taken before the change below.
    const Theme shipped(*slate.defaultTheme_);
    // GetColor gives a reference, so this assignment changes the theme itself.
    slate.theme_->GetWindowLayout().applicationBackground_.GetColor() = Color(1, 1, 1);
    EXPECT_TRUE(themeTest::AllSectionsEqual(*slate.defaultTheme_, shipped));
    EXPECT_FALSE(themeTest::AllSectionsEqual(*slate.theme_, shipped));
}

TEST(ThemeLibrary, ABuiltInTextThatDoesNotParseIsReported)
{
    themeTest::LibraryScope scope;
    ThemeLibrary& library = scope.Library();
    const unsigned char broken[] = "<XETheme><Window>";
    // The length leaves out the terminating zero of the string literal.
    EXPECT_FALSE(library.LoadFixed(broken, sizeof broken - 1, "Broken", true));
    // The load fails, yet the entry is added and made current, and it holds the values of a
    // default-constructed theme. A caller must look at the result to notice.
    EXPECT_EQ(CurrentName(library), "Broken");
    EXPECT_TRUE(themeTest::AllSectionsEqual(*library.GetCurrent(), Theme()));
}

} // namespace
