// Message boxes as a person sees them: a box the program gives its own title carries
// that title, not the product's caption. Ten sessions opened from the New Session
// button, the eleventh refused by a box titled "Message"; and the questions and
// refusals of the key mapping, the toolbar and menu customisations, the column ranges
// and the favourites, each titled as its own.
#include "journeys/PreferencesWindow.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The New Session button of the main toolbar, at the window's place on the display.
constexpr int kNewSessionX = 271, kNewSessionY = 165;

TEST(BoxTitlesJourney, TheSessionLimitBoxIsTitledMessage)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    // Each click opens the button's menu of modes; Down and Return choose Text.
    for (int attempt = 0; attempt < 12 && desktop.WindowCount() == 1; ++attempt) {
        desktop.Click(kNewSessionX, kNewSessionY);
        ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"})) << "no menu of modes";
    }
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no box after the tenth session";
    const std::vector<std::string> titles = desktop.WindowTitles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Message"), 1) << titles.back();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "ZandolinX"), 1) << "the main window only";
    desktop.Keys({"Return"});
    EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays open";
}

// Places in the dialogs from their windows' corners: the Key Mapping page's picture,
// its Defaults and Assign buttons and its new-key field; the Toolbar Customization's
// button that deletes the chosen toolbar, its New Toolbar field and Add; the Favorite
// Files' path field, its Add and Delete All (negative: from the right or bottom edge).
constexpr PreferencesSpot kKeyMappingPicture{938, 25}, kKeyDefaults{875, 145},
    kNewKeyField{661, 482}, kAssignKey{875, 233};
constexpr PreferencesSpot kDeleteToolbar{181, 52}, kNewToolbarField{60, 341}, kAddToolbar{157, 341};
constexpr PreferencesSpot kPathField{100, -62}, kAddPath{-147, -22}, kDeleteAllPaths{-60, -73};
// The Menu Configuration's button that deletes the chosen menu.
constexpr PreferencesSpot kDeleteMenu{237, 253};

bool Click(DesktopProgram& desktop, const char* window, PreferencesSpot spot)
{
    return desktop.ClickInWindow(window, spot.x, spot.y);
}

bool Shown(DesktopProgram& desktop, const std::string& title)
{
    return DesktopProgram::WaitFor(
        [&] {
            const std::vector<std::string> titles = desktop.WindowTitles();
            return std::find(titles.begin(), titles.end(), title) != titles.end();
        },
        std::chrono::seconds(15));
}

bool OnKeyMapping(DesktopProgram& desktop)
{
    return ShowPreferences(desktop) && Click(desktop, "Preferences", kKeyMappingPicture);
}

bool NewToolbar(DesktopProgram& desktop, const std::string& name)
{
    if (!OpenToolbarCustomization(desktop) ||
        !Click(desktop, "Toolbar Customization", kNewToolbarField))
        return false;
    desktop.Type(name);
    return Click(desktop, "Toolbar Customization", kAddToolbar);
}

struct TitledBox
{
    const char* title;
    // Brings the box up in the program as it starts without files.
    std::function<bool(DesktopProgram&)> reach;
};

const TitledBox kTitledBoxes[] = {
    {"Restore Keyboard configuration",
     [](DesktopProgram& desktop) {
         return OnKeyMapping(desktop) && Click(desktop, "Preferences", kKeyDefaults);
     }},
    // Ctrl+S saves merged changes: the first command takes it only after a question.
    {"Key assignment already exists",
     [](DesktopProgram& desktop) {
         if (!OnKeyMapping(desktop) || !Click(desktop, "Preferences", kNewKeyField))
             return false;
         desktop.Keys({"ctrl+s"});
         return Click(desktop, "Preferences", kAssignKey);
     }},
    {"Message",
     [](DesktopProgram& desktop) {
         desktop.Keys({"shift+ctrl+c"});
         if (!desktop.WaitForDialog("Compare Column Ranges"))
             return false;
         desktop.Type("0-7");
         desktop.Keys({"Return"});
         return true;
     }},
    {"Toolbar Exists!", [](DesktopProgram& desktop) { return NewToolbar(desktop, "main"); }},
    {"Warning", [](DesktopProgram& desktop) { return NewToolbar(desktop, "my tools"); }},
    // The first toolbar offered is Main, which is kept.
    {" Delete Toolbar ",
     [](DesktopProgram& desktop) {
         return OpenToolbarCustomization(desktop) &&
                Click(desktop, "Toolbar Customization", kDeleteToolbar);
     }},
    // The question comes before the chosen menu is looked at.
    {"Confirm",
     [](DesktopProgram& desktop) {
         return OpenMenuConfiguration(desktop) && Click(desktop, "Menu Configuration", kDeleteMenu);
     }},
    // File > Favorites... (Open First, Open Second, Find Duplicates, Close All Files, FTP,
    // Favorites...).
    {"Delete All Paths",
     [](DesktopProgram& desktop) {
         if (!desktop.OpenMenuBar("alt+f") ||
             !desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Return"}))
             return false;
         if (!desktop.WaitForDialog("Favorite Files") ||
             !Click(desktop, "Favorite Files", kPathField))
             return false;
         desktop.Type("/srv/notes/plan.txt");
         return Click(desktop, "Favorite Files", kAddPath) &&
                Click(desktop, "Favorite Files", kDeleteAllPaths);
     }},
};

TEST(BoxTitlesJourney, EachQuestionAndRefusalCarriesItsOwnTitle)
{
    for (const TitledBox& box : kTitledBoxes) {
        SCOPED_TRACE(box.title);
        DesktopProgram desktop;
        ASSERT_TRUE(desktop.Ready());
        ASSERT_TRUE(desktop.Start({}));
        ASSERT_TRUE(box.reach(desktop)) << "the way to the box is closed";
        const size_t before = desktop.WindowCount();
        EXPECT_TRUE(Shown(desktop, box.title))
            << "the box reads " << desktop.ActiveTitle() << " among " << before << " windows";
    }
}

} // namespace
