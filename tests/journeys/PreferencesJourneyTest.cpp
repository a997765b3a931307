// The preferences as a person uses them: the page bar by its pictures and by Left and
// Right, the Key Mapping page against the keys in force, the toolbar customisation's
// command list, and the question before a compared file is deleted. Pages are told
// apart by a text only that page shows, read off the screen.
#include "journeys/PreferencesWindow.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/DesktopTrash.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>

namespace {

struct Page
{
    const char* label;
    int pictureX;     // the centre of its picture in the page bar
    const char* only; // a text only this page shows near its top
};

// The dialog as fresh settings place it (PreferencesWindow.h).
constexpr int kPictureY = 148;
const Page kPages[] = {
    {"Compare", 33, "Scaled map"},
    {"Ignore Options", 107, "Ignore blank lines"},
    {"Sessions", 214, "Reload sessions"},
    {"Display", 282, "Mark empty lines"},
    {"Application Layout", 341, "Show progress"},
    {"Date & Time Format", 475, "Format string"},
    {"File Handling", 619, "File change detection"},
    {"Backup & Save", 721, "Save result in Unicode"},
    {"Toolbars / Menus", 830, "Customize Toolbars"},
    {"Key Mapping", 948, "Existing Key"},
    {"FTP", 1041, "Display FTP accounts"},
    {"Find Duplicates", 1086, "Date Created"},
};

// Tesseract reads a lower-case l in this font as i, I, 1 or |: one letter for all.
std::string Letters(std::string text)
{
    std::string out;
    for (char c : text) {
        if (c == 'i' || c == 'I' || c == '1' || c == '|')
            c = 'l';
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    }
    return out;
}

class Preferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(left, "one\ntwo\n");
        TempDir::WriteFile(right, "one\nthree\n");
        ASSERT_TRUE(desktop.Start({left, right}));
    }
    void Open() { place = OpenPreferencesWindow(desktop); }
    void ClickDialog(int x, int y) { desktop.Click(place.X(x), place.Y(y)); }
    std::string DialogTextAt(int x, int y, int width, int height, int scale)
    {
        return DialogText(desktop, place.X(x), place.Y(y), width, height, scale);
    }
    std::string PageText() { return DialogTextAt(15, 205, 720, 300, 6); }
    void ExpectShown(const Page& page)
    {
        ASSERT_TRUE(desktop.WaitSettled());
        const std::string text = PageText();
        EXPECT_NE(text.find(page.only), std::string::npos)
            << page.label << " is not shown; the page reads:\n"
            << text;
    }
    void ClickPicture(const Page& page, int besideX = 0, int besideY = 0)
    {
        ClickDialog(page.pictureX + besideX, kPictureY + besideY);
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/left.txt";
    std::string right = desktop.Home() + "/right.txt";
    PreferencesPlace place;
};

TEST_F(Preferences, EveryPictureShowsItsPageAndLeftAndRightWalkThePagesInOrder)
{
    Open();
    // The upper part of each picture, well above its label; from the far end, so no
    // click lands on the page already shown.
    ClickPicture(kPages[std::size(kPages) - 1]);
    for (const Page& page : kPages) {
        ClickPicture(page, 0, -10);
        ExpectShown(page);
    }
    ClickPicture(kPages[0]);
    for (size_t i = 1; i < std::size(kPages); ++i) {
        desktop.Keys({"Right"});
        ExpectShown(kPages[i]);
    }
    desktop.Keys({"Right"}); // the last page stays
    ExpectShown(kPages[std::size(kPages) - 1]);
    for (size_t i = std::size(kPages) - 1; i-- > 0;) {
        desktop.Keys({"Left"});
        ExpectShown(kPages[i]);
    }
}

// A page with a long label stands in a wide cell: a click in it beside the picture, above
// the label's ends, shows that page too.
TEST_F(Preferences, AClickBesideAPictureInItsCellShowsThatPage)
{
    Open();
    const struct
    {
        const Page& page;
        int dx;
    } clicks[] = {
        {kPages[4], 80}, {kPages[5], -12}, {kPages[5], 90}, {kPages[7], 45}, {kPages[11], 60}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.page.label);
        ClickPicture(kPages[0]);
        ExpectShown(kPages[0]);
        ClickPicture(click.page, click.dx, -8);
        ExpectShown(click.page);
    }
}

// The key set the page opens on is the one in force: the first command's key as the
// page names it is the key that runs the command.
// The Existing Key list shows the keys as stored; another key set leaves no command
// chosen and the list empty until one is picked.
TEST_F(Preferences, KeyMappingShowsTheStoredKeysAndAnotherSetChoosesNoCommand)
{
    Open();
    ClickPicture(kPages[9]);
    ExpectShown(kPages[9]);
    EXPECT_NE(DialogTextAt(20, 258, 240, 24, 7).find("3-Way Folder Compare"), std::string::npos);
    // The Existing Key list's one row, in the set shown first.
    EXPECT_EQ(Letters(DialogTextAt(515, 284, 240, 22, 7)), Letters("Cmd+Alt+K"));
    ClickDialog(100, 233); // the key set choice
    ClickDialog(78, 122);  // GNOME Keys, the first of its list
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_NE(DialogTextAt(28, 222, 140, 24, 7).find("GNOME"), std::string::npos);
    EXPECT_EQ(Letters(DialogTextAt(515, 284, 240, 22, 7)).find("Alt+K"), std::string::npos)
        << "a command stays chosen";
    ClickDialog(100, 262); // the first command
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(Letters(DialogTextAt(515, 284, 240, 22, 7)), Letters("Ctrl+Alt+K"));
    // Cancel: the key set in force stays.
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    desktop.Keys({"ctrl+alt+k"});
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return ScreenText(desktop, 230, 196, 180, 26).find("3-way Folder Compare") !=
                   std::string::npos;
        },
        std::chrono::seconds(30)))
        << "the session did not become a 3-way folder comparison";
}

// The new-key field names the keys as the key table writes them, the Ctrl key the
// command modifier "Cmd"; Escape and Return are keys to take, not the dialog's. A key of
// the numeric pad assigned and confirmed with OK then runs its command.
TEST_F(Preferences, TheNewKeyFieldNamesKeysAsTheKeyTableWritesThem)
{
    Open();
    ClickPicture(kPages[9]);
    ExpectShown(kPages[9]);
    ClickDialog(668, 605); // Press New Key, for the first command, 3-Way Folder Compare
    ASSERT_TRUE(desktop.WaitSettled());
    const struct
    {
        const char* keys;
        const char* shown;
    } presses[] = {
        {"ctrl+BackSpace", "Cmd + BACKSPACE"},
        {"alt+Delete", "Alt + DEL"},
        {"shift+Insert", "Shift + INS"},
        {"Escape", "ESC"},
        {"ctrl+Return", "Cmd + Enter"},
        {"KP_Insert", "Num Ins"},
        {"Caps_Lock", "CAPSLOCK"},
        {"ctrl+KP_7", "Cmd + Num 7"},
    };
    for (const auto& press : presses) {
        desktop.Keys({press.keys});
        std::string field;
        DesktopProgram::WaitFor(
            [&] {
                // The caret after the text may read as one more letter.
                field = DialogTextAt(519, 593, 300, 24, 7);
                return Letters(field).rfind(Letters(press.shown), 0) == 0;
            },
            std::chrono::seconds(5));
        EXPECT_EQ(Letters(field).rfind(Letters(press.shown), 0), 0u)
            << press.keys << " reads " << field;
        if (std::string(press.keys) == "Caps_Lock")
            desktop.Keys({"Caps_Lock"}); // the lock off again
        EXPECT_EQ(desktop.WindowCount(), 2u) << press.keys << " ended the Preferences";
    }
    ClickDialog(882, 356); // Assign
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(ClickPreferences(desktop, kPreferencesOk));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    desktop.WaitSettled();
    desktop.Keys({"ctrl+KP_7"});
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return ScreenText(desktop, 230, 196, 180, 26).find("3-way Folder Compare") !=
                   std::string::npos;
        },
        std::chrono::seconds(30)))
        << "Ctrl+Num 7 did not run 3-Way Folder Compare";
}

// A key pressed in the new-key field is a change of the page, as any typing is: Apply
// lights up at once, before the key is assigned.
TEST_F(Preferences, APressedKeyLightsApplyUp)
{
    // The dark pixels of Apply's label: none while it is off.
    const auto applyInk = [this] {
        int ink = 0;
        for (const auto& [colour, count] : desktop.Colours(place.X(961), place.Y(774), 40, 14))
            if (std::stoi(colour.substr(1, 2), nullptr, 16) < 115)
                ink += count;
        return ink;
    };
    Open();
    ClickPicture(kPages[9]);
    ExpectShown(kPages[9]);
    ClickDialog(668, 605); // Press New Key, for the first command
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(applyInk(), 0) << "Apply is on before any change";
    desktop.Keys({"ctrl+shift+j"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_GT(applyInk(), 0) << "Apply is off after a key was pressed";
}

TEST_F(Preferences, EveryRowOfTheToolbarCommandListHasAName)
{
    Open();
    ClickPicture(kPages[8]);
    ClickDialog(459, 224); // Customize Toolbars
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no Toolbar Customization";
    ASSERT_TRUE(desktop.WaitSettled());
    // The first rows of the command list, sorted by name: where nameless rows would be.
    for (int row = 0; row < 9; ++row) {
        int dark = 0;
        for (const auto& [colour, count] : desktop.Colours(722, 347 + 23 * row, 140, 16))
            if (std::stoi(colour.substr(1, 2), nullptr, 16) < 0x80)
                dark += count;
        EXPECT_GT(dark, 50) << "row " << row << " has no name";
    }
    EXPECT_NE(DialogText(desktop, 722, 347, 140, 16, 7).find("3-Way Folder"), std::string::npos);
}

// Alt+Delete in a text session asks about the active pane's file: the question names
// the Trash and defaults to No; Yes puts the file there with the record that restores it.
TEST_F(Preferences, DeletingAComparedFileAsksNamingTheTrashAndOnlyYesTakesIt)
{
    const std::string trash = desktop.DataHome() + "/Trash";
    desktop.Click(600, 500); // the left pane
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "Return");
        desktop.Keys({"alt+Delete"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
        ASSERT_TRUE(desktop.WaitSettled());
        const DesktopProgram::Geometry box = desktop.ActiveGeometry();
        const std::string question = DialogText(desktop, box.x, box.y, box.width, box.height, 6);
        EXPECT_NE(question.find("moved to the Trash"), std::string::npos) << question;
        desktop.Keys(yes ? std::vector<std::string>{"Tab", "Return"}
                         : std::vector<std::string>{"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays open";
        ASSERT_TRUE(desktop.WaitSettled());
        if (!yes) {
            EXPECT_EQ(TempDir::ReadFile(left), "one\ntwo\n");
            EXPECT_TRUE(TrashedEntries(trash).empty());
        }
    }
    EXPECT_FALSE(TempDir::Exists(left));
    EXPECT_EQ(TempDir::ReadFile(right), "one\nthree\n");
    const std::vector<TrashedEntry> entries = TrashedEntries(trash);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].path, left);
    EXPECT_EQ(TempDir::ReadFile(trash + "/files/" + entries[0].name), "one\ntwo\n");
}

} // namespace
